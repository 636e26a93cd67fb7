#include <algorithm>

#include "py/arith.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"

namespace qv {

PyResult py_len(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Str: return PyValue::integer(std::int64_t(str_length(v)));
    case Kind::List: return PyValue::integer(std::int64_t(v.list().items.size()));
    case Kind::Tuple: return PyValue::integer(std::int64_t(v.tuple().items.size()));
    case Kind::Dict: return PyValue::integer(std::int64_t(v.dict().items.size()));
    case Kind::Set: return PyValue::integer(std::int64_t(v.set().items.size()));
    default: return PyError::type("object has no len()");
  }
}

// The first of equal values stays (set of [1, 1.0, True] holds the int 1).
PyResult py_set_new(const PyValue& v) {
  QV_TRY(PyVec values, py_collect(v));
  PyVec kept;
  for (PyValue& x : values) {
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const PyValue& k) { return py_eq(k, x); });
    if (!seen) kept.push_back(std::move(x));
  }
  return py_set_from_unique(std::move(kept));
}

PyResult py_zip(const PyValue& a, const PyValue& b) {
  QV_TRY(PyVec xs, py_collect(a));
  QV_TRY(PyVec ys, py_collect(b));
  const std::size_t n = std::min(xs.size(), ys.size());
  PyVec pairs;
  pairs.reserve(n);
  for (std::size_t i = 0; i < n; ++i) pairs.push_back(py_tuple_new({std::move(xs[i]), std::move(ys[i])}));
  return py_list_new(std::move(pairs));
}

// A list extended by a list or tuple grows in place (every copy sees it);
// everything else is a plain addition giving a new value.
PyResult py_iadd(const PyValue& a, const PyValue& b) {
  if (!a.is(Kind::List) || !(b.is(Kind::List) || b.is(Kind::Tuple))) return py_add(a, b);
  // Collected first, so that a list extended by itself doubles once.
  QV_TRY(PyVec extra, py_collect(b));
  QV_CHECK(begin_write(a));
  PyVec& items = a.list().items;
  items.insert(items.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
  end_write(a);
  return a;
}

PyResult py_call(const PyValue& f, const PyValue& arg) {
  if (!f.is(Kind::Function)) return PyError::type("object is not callable");
  return f.function().fn(PyVec{arg});
}

}  // namespace qv
