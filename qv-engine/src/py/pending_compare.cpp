// Placeholder definitions until comparison and containers land; removed then.
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
std::optional<PyValue> PyIter::next() { return std::nullopt; }
Result<PyVec> py_collect(const PyValue&) { return pending(); }
Result<PyIter> py_iter(const PyValue&) { return pending(); }
PyResult py_getitem(const PyValue&, const PyValue&) { return pending(); }
PyStatus py_setitem(const PyValue&, const PyValue&, PyValue) { return pending(); }
PyResult py_slice(const PyValue&, std::int64_t, std::optional<std::int64_t>) { return pending(); }
PyResult py_len(const PyValue&) { return pending(); }
PyResult py_set_new(const PyValue&) { return pending(); }
PyResult py_zip(const PyValue&, const PyValue&) { return pending(); }
PyResult py_sum(const PyValue&, const std::optional<PyValue>&) { return pending(); }
PyResult py_iadd(const PyValue&, const PyValue&) { return pending(); }
PyResult py_call(const PyValue&, const PyValue&) { return pending(); }
std::size_t str_length(const PyValue&) { return 0; }
PyResult py_min_max(const PyVec&, bool) { return pending(); }
PyResult py_contains(const PyValue&, const PyValue&) { return pending(); }
}  // namespace qv
