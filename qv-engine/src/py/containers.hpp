#pragma once
// Iteration, subscripts, slices, len and the container builtins.
#include <cstdint>
#include <optional>
#include <variant>

#include "py/value.hpp"

namespace qv {

// An iterator: Live walks a shared list by position (appends during a loop
// are seen), Snapshot walks a vector collected when it was made.
class PyIter {
 public:
  static PyIter live(PyValue list) { PyIter it; it.list_ = std::move(list); it.live_ = true; return it; }
  static PyIter snapshot(PyVec items) { PyIter it; it.items_ = std::move(items); return it; }
  // The next value, or nothing at the end.
  std::optional<PyValue> next();

 private:
  PyIter() = default;
  bool live_ = false;
  PyValue list_;
  PyVec items_;
  std::size_t pos_ = 0;
};

Result<PyVec> py_collect(const PyValue& v);
Result<PyIter> py_iter(const PyValue& v);
inline std::optional<PyValue> py_iter_next(PyIter& it) { return it.next(); }
PyResult py_getitem(const PyValue& c, const PyValue& k);
PyStatus py_setitem(const PyValue& c, const PyValue& k, PyValue v);
PyResult py_slice(const PyValue& x, std::int64_t start, std::optional<std::int64_t> stop);
PyResult py_len(const PyValue& v);
PyResult py_set_new(const PyValue& v);
PyResult py_zip(const PyValue& a, const PyValue& b);
PyResult py_sum(const PyValue& v, const std::optional<PyValue>& start = std::nullopt);
PyResult py_iadd(const PyValue& a, const PyValue& b);
PyResult py_call(const PyValue& f, const PyValue& arg);

// Number of code points of a (valid UTF-8) text.
std::size_t str_length(const PyValue& s);

}  // namespace qv
