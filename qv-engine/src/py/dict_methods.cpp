// Methods of dicts.
#include "py/containers.hpp"
#include "py/method_families.hpp"

namespace qv {

namespace {

using DictFn = PyResult (*)(const PyValue& dict, const PyVec& args);

PyPairs dict_snapshot(const PyValue& dict) {
  ReadScope read(dict);
  return dict.dict().items;
}

// The keys and values are shared with the dict, not copied.
PyResult items(const PyValue& dict, const PyVec&) {
  PyVec out;
  for (auto& [key, value] : dict_snapshot(dict)) out.push_back(py_tuple_new(PyVec{std::move(key), std::move(value)}));
  return py_list_new(std::move(out));
}

PyResult values(const PyValue& dict, const PyVec&) {
  PyVec out;
  for (auto& pair : dict_snapshot(dict)) out.push_back(std::move(pair.second));
  return py_list_new(std::move(out));
}

// The pairs of the argument are read first, so a dict updated with itself
// assigns each key its own value and stays as it was.
PyResult update(const PyValue& dict, const PyVec& args) {
  if (args.empty()) return missing_argument("update");
  if (!args[0].is(Kind::Dict)) return PyError::unsupported("dict.update with a non-dict");
  for (auto& [key, value] : dict_snapshot(args[0])) QV_CHECK(py_setitem(dict, key, std::move(value)));
  return PyValue::none();
}

PyResult clear(const PyValue& dict, const PyVec&) {
  QV_CHECK(begin_write(dict));
  PyPairs dropped;  // released after the write ends
  dropped.swap(dict.dict().items);
  end_write(dict);
  return PyValue::none();
}

struct DictMethod {
  std::string_view name;
  DictFn fn;
};

constexpr DictMethod kDictMethods[] = {
    {"items", items}, {"values", values}, {"update", update}, {"clear", clear},
};

}  // namespace

PyResult dict_method(const PyValue& dict, std::string_view name, const PyVec& args) {
  for (const DictMethod& m : kDictMethods)
    if (m.name == name) return m.fn(dict, args);
  return unknown_method("method .", name);
}

}  // namespace qv
