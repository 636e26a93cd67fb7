// Placeholder definitions until comparison and containers land; removed then.
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
Result<Ordering> py_cmp(const PyValue&, const PyValue&) { return pending(); }
bool py_eq(const PyValue&, const PyValue&) { return false; }
PyResult py_less(const PyValue&, const PyValue&) { return pending(); }
PyResult py_less_equal(const PyValue&, const PyValue&) { return pending(); }
bool py_is(const PyValue&, const PyValue&) { return false; }
void py_sort_values(PyVec&, std::optional<PyError>& e) { e = pending(); }
Result<PyVec> py_sorted(PyVec, bool) { return pending(); }
Result<Ordering> py_cmp_float_exact(const PyValue&, const PyValue&) { return pending(); }
bool set_is_subset(const PyValue&, const PyValue&) { return false; }
Ordering mpf_cmp_values(const PyValue&, const PyValue&) { return Ordering::Unordered; }
bool sym_equal(const PyValue&, const PyValue&) { return false; }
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
