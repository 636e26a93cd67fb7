/*
 * Answers "x in container" using py_eq as the equality test. Texts get a substring search, dicts
 * get a scan of their keys, lists, sets and tuples get a scan of their elements, and other kinds
 * get a scan of what py_collect gathers. Each scan holds the container's read guard while it walks
 * the items.
 */
#include <algorithm>

#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"

namespace qv {

namespace {

bool any_equal(const PyValue& container, const PyVec& items, const PyValue& x) {
  ReadScope read(container);
  return std::any_of(items.begin(), items.end(), [&](const PyValue& y) { return py_eq(y, x); });
}

bool has_key(const PyValue& d, const PyValue& x) {
  ReadScope read(d);
  const PyPairs& pairs = d.dict().items;
  return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return py_eq(pair.first, x); });
}

}  // namespace

// "x in container": a substring test for texts, a key test for dicts, and a
// member test for everything that can be iterated.
PyResult py_contains(const PyValue& container, const PyValue& x) {
  switch (container.kind()) {
    case Kind::Str:
      if (!x.is(Kind::Str)) return PyError::type("a str is required");
      return PyValue::boolean(container.str().find(x.str()) != std::string::npos);
    case Kind::Dict: return PyValue::boolean(has_key(container, x));
    case Kind::List: return PyValue::boolean(any_equal(container, container.list().items, x));
    case Kind::Set: return PyValue::boolean(any_equal(container, container.set().items, x));
    case Kind::Tuple: return PyValue::boolean(any_equal(container, container.tuple().items, x));
    default: {
      // py_collect handles only the kinds already matched above, so here it always returns its
      // "object is not iterable" Type error.
      QV_TRY(PyVec items, py_collect(container));
      return PyValue::boolean(any_equal(container, items, x));
    }
  }
}

}  // namespace qv
