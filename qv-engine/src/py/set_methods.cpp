// Methods of sets. A set is an insertion-ordered vector of pairwise unequal
// members. Every method first copies the members; membership tests read that
// copy, and a change replaces the set's contents in one write, so a set passed
// as an argument of its own method is read before it changes.
#include <optional>
#include <vector>

#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/method_families.hpp"
#include "py/repr.hpp"

namespace qv {

namespace {

struct SetCall {
  const PyValue& set;
  std::string_view name;
  const PyVec& args;
  PyVec members;                  // the members at the call
  std::vector<PyVec> iterables;   // the collected arguments (not for add, remove, discard)
};

using SetFn = PyResult (*)(SetCall& call);

std::optional<std::size_t> position(const PyVec& items, const PyValue& x) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (py_eq(items[i], x)) return i;
  return std::nullopt;
}

bool contains(const PyVec& items, const PyValue& x) { return position(items, x).has_value(); }

PyResult replace_contents(const PyValue& set, PyVec items) {
  QV_CHECK(begin_write(set));
  items.swap(set.set().items);  // the old members are released after the write ends
  end_write(set);
  return PyValue::none();
}

PyResult erase_at(const PyValue& set, std::size_t at) {
  QV_CHECK(begin_write(set));
  PyVec& items = set.set().items;
  PyValue removed = std::move(items[at]);
  items.erase(items.begin() + std::ptrdiff_t(at));
  end_write(set);
  return PyValue::none();
}

// ---- add, remove, discard: one value, not collected ----

PyResult add(SetCall& c) {
  if (c.args.empty()) return missing_argument(c.name);
  if (contains(c.members, c.args[0])) return PyValue::none();
  c.members.push_back(c.args[0]);
  return replace_contents(c.set, std::move(c.members));
}

PyResult remove(SetCall& c) {
  if (c.args.empty()) return missing_argument(c.name);
  const std::optional<std::size_t> at = position(c.members, c.args[0]);
  if (!at) return PyError::key(py_repr(c.args[0]));
  return erase_at(c.set, *at);
}

PyResult discard(SetCall& c) {
  if (c.args.empty()) return missing_argument(c.name);
  const std::optional<std::size_t> at = position(c.members, c.args[0]);
  if (!at) return PyValue::none();
  return erase_at(c.set, *at);
}

// ---- the rest: every argument collected first ----

PyResult pop(SetCall& c) {
  if (c.members.empty()) return PyError::key("'pop from an empty set'");
  QV_CHECK(erase_at(c.set, 0));
  return c.members.front();
}

PyResult clear(SetCall& c) { return replace_contents(c.set, {}); }

PyResult copy(SetCall& c) { return py_set_from_unique(std::move(c.members)); }

PyVec union_of(SetCall& c) {
  PyVec out = std::move(c.members);
  for (PyVec& values : c.iterables)
    for (PyValue& v : values)
      if (!contains(out, v)) out.push_back(std::move(v));
  return out;
}

PyVec intersection_of(SetCall& c) {
  PyVec out;
  for (PyValue& m : c.members) {
    bool in_all = true;
    for (const PyVec& values : c.iterables) in_all = in_all && contains(values, m);
    if (in_all) out.push_back(std::move(m));
  }
  return out;
}

PyVec difference_of(SetCall& c) {
  PyVec out;
  for (PyValue& m : c.members) {
    bool in_any = false;
    for (const PyVec& values : c.iterables) in_any = in_any || contains(values, m);
    if (!in_any) out.push_back(std::move(m));
  }
  return out;
}

PyResult union_(SetCall& c) { return py_set_from_unique(union_of(c)); }
PyResult update(SetCall& c) { return replace_contents(c.set, union_of(c)); }
PyResult intersection(SetCall& c) { return py_set_from_unique(intersection_of(c)); }
PyResult intersection_update(SetCall& c) { return replace_contents(c.set, intersection_of(c)); }
PyResult difference(SetCall& c) { return py_set_from_unique(difference_of(c)); }
PyResult difference_update(SetCall& c) { return replace_contents(c.set, difference_of(c)); }

// The methods below compare the members with one iterable, which they require.
const PyVec* other_values(const SetCall& c) { return c.iterables.empty() ? nullptr : &c.iterables[0]; }

PyResult symmetric_difference(SetCall& c) {
  const PyVec* other = other_values(c);
  if (!other) return missing_argument(c.name);
  PyVec out;
  for (const PyValue& m : c.members)
    if (!contains(*other, m)) out.push_back(m);
  PyVec seen;
  for (const PyValue& v : *other) {
    if (contains(seen, v)) continue;
    seen.push_back(v);
    if (!contains(c.members, v)) out.push_back(v);
  }
  return py_set_from_unique(std::move(out));
}

// True when every value of `xs` equals some value of `ys`.
bool all_in(const PyVec& xs, const PyVec& ys) {
  for (const PyValue& x : xs)
    if (!contains(ys, x)) return false;
  return true;
}

PyResult issubset(SetCall& c) {
  const PyVec* other = other_values(c);
  if (!other) return missing_argument(c.name);
  return PyValue::boolean(all_in(c.members, *other));
}

PyResult issuperset(SetCall& c) {
  const PyVec* other = other_values(c);
  if (!other) return missing_argument(c.name);
  return PyValue::boolean(all_in(*other, c.members));
}

PyResult isdisjoint(SetCall& c) {
  const PyVec* other = other_values(c);
  if (!other) return missing_argument(c.name);
  for (const PyValue& m : c.members)
    if (contains(*other, m)) return PyValue::boolean(false);
  return PyValue::boolean(true);
}

struct SetMethod {
  std::string_view name;
  SetFn fn;
};

constexpr SetMethod kMemberMethods[] = {{"add", add}, {"remove", remove}, {"discard", discard}};

constexpr SetMethod kCollectingMethods[] = {
    {"pop", pop},
    {"clear", clear},
    {"copy", copy},
    {"union", union_},
    {"update", update},
    {"intersection", intersection},
    {"intersection_update", intersection_update},
    {"difference", difference},
    {"difference_update", difference_update},
    {"symmetric_difference", symmetric_difference},
    {"issubset", issubset},
    {"issuperset", issuperset},
    {"isdisjoint", isdisjoint},
};

PyVec snapshot(const PyValue& set) {
  ReadScope read(set);
  return set.set().items;
}

Result<std::vector<PyVec>> collect_all(const PyVec& args) {
  std::vector<PyVec> out;
  for (const PyValue& a : args) {
    QV_TRY(PyVec values, py_collect(a));
    out.push_back(std::move(values));
  }
  return out;
}

}  // namespace

PyResult set_method(const PyValue& set, std::string_view name, const PyVec& args) {
  SetCall call{set, name, args, snapshot(set), {}};
  for (const SetMethod& m : kMemberMethods)
    if (m.name == name) return m.fn(call);
  // Arguments are collected before the name is looked up: a bad argument is
  // reported even for a name that sets do not have.
  QV_TRY(call.iterables, collect_all(args));
  for (const SetMethod& m : kCollectingMethods)
    if (m.name == name) return m.fn(call);
  return unknown_method("method set.", name);
}

}  // namespace qv
