// index and count, shared by lists and tuples.
#include "py/compare.hpp"
#include "py/method_families.hpp"
#include "py/repr.hpp"

namespace qv {

namespace {

// The elements as they are at the call; later comparisons read this copy.
PyVec snapshot(const PyValue& seq) {
  if (seq.is(Kind::Tuple)) return seq.tuple().items;
  ReadScope read(seq);
  return seq.list().items;
}

}  // namespace

PyResult sequence_method(const PyValue& seq, std::string_view name, const PyVec& args) {
  if (args.empty()) return missing_argument(name);
  const PyValue& x = args[0];
  const PyVec items = snapshot(seq);
  if (name == "index") {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (py_eq(items[i], x)) return PyValue::integer(std::int64_t(i));
    return PyError::value(py_repr(x) + " is not in list");
  }
  std::int64_t n = 0;
  for (const PyValue& item : items) n += py_eq(item, x);
  return PyValue::integer(n);
}

}  // namespace qv
