// Methods of lists: they change the receiver in place, every copy of the list
// sees the change, and they return None. Each takes the writer guard only for
// the moment of its change, after its arguments are converted and searched,
// so a failure leaves the list as it was.
#include <algorithm>
#include <optional>

#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/convert.hpp"
#include "py/method_families.hpp"
#include "py/methods.hpp"

namespace qv {

namespace {

using ListFn = PyResult (*)(const PyValue& list, const PyVec& args);

PyVec snapshot(const PyValue& list) {
  ReadScope read(list);
  return list.list().items;
}

// Appends values collected beforehand, so extending a list with itself
// doubles it once.
PyResult append_all(const PyValue& list, PyVec values) {
  QV_CHECK(begin_write(list));
  PyVec& items = list.list().items;
  items.insert(items.end(), std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
  end_write(list);
  return PyValue::none();
}

PyResult append(const PyValue& list, const PyVec& args) {
  if (args.empty()) return missing_argument("append");
  return append_all(list, PyVec{args[0]});
}

PyResult extend(const PyValue& list, const PyVec& args) {
  if (args.empty()) return missing_argument("extend");
  QV_TRY(PyVec values, py_collect(args[0]));
  return append_all(list, std::move(values));
}

// The insertion position: from the end when negative, clamped to [0, length].
std::size_t insert_position(std::int64_t index, std::size_t length) {
  const std::int64_t n = std::int64_t(length);
  if (index < 0) index = std::max<std::int64_t>(index + n, 0);
  return std::size_t(std::min(index, n));
}

PyResult insert(const PyValue& list, const PyVec& args) {
  if (args.size() < 2) return missing_argument("insert");
  const std::size_t length = list.list().items.size();
  QV_TRY(const std::int64_t index, py_to_i64(args[0]));
  QV_CHECK(begin_write(list));
  PyVec& items = list.list().items;
  items.insert(items.begin() + std::ptrdiff_t(insert_position(index, length)), args[1]);
  end_write(list);
  return PyValue::none();
}

std::optional<std::size_t> find_equal(const PyVec& items, const PyValue& x) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (py_eq(items[i], x)) return i;
  return std::nullopt;
}

PyResult remove(const PyValue& list, const PyVec& args) {
  if (args.empty()) return missing_argument("remove");
  const std::optional<std::size_t> at = find_equal(snapshot(list), args[0]);
  if (!at) return PyError::value("list.remove(x): x not in list");
  QV_CHECK(begin_write(list));
  PyVec& items = list.list().items;
  PyValue removed = std::move(items[*at]);  // dropped after the write ends
  items.erase(items.begin() + std::ptrdiff_t(*at));
  end_write(list);
  return PyValue::none();
}

// Appends each collected value that no element equals, the values appended
// by this call included.
PyResult update(const PyValue& list, const PyVec& args) {
  if (args.empty()) return missing_argument("update");
  QV_TRY(PyVec values, py_collect(args[0]));
  PyVec seen = snapshot(list);
  PyVec added;
  for (PyValue& v : values) {
    if (find_equal(seen, v)) continue;
    seen.push_back(v);
    added.push_back(std::move(v));
  }
  return append_all(list, std::move(added));
}

PyResult clear(const PyValue& list, const PyVec&) {
  QV_CHECK(begin_write(list));
  PyVec dropped;  // released after the write ends
  dropped.swap(list.list().items);
  end_write(list);
  return PyValue::none();
}

struct ListMethod {
  std::string_view name;
  ListFn fn;
};

constexpr ListMethod kListMethods[] = {
    {"append", append}, {"extend", extend}, {"insert", insert},
    {"remove", remove}, {"update", update}, {"clear", clear},
};

}  // namespace

PyResult list_method(const PyValue& list, std::string_view name, const PyVec& args) {
  for (const ListMethod& m : kListMethods)
    if (m.name == name) return m.fn(list, args);
  return unknown_method("method .", name);
}

// Any other receiver answers "append" as its own kind does, by name.
PyResult py_list_append(const PyValue& receiver, const PyValue& x) {
  if (!receiver.is(Kind::List)) return py_call_method(receiver, "append", PyVec{x});
  return append_all(receiver, PyVec{x});
}

}  // namespace qv
