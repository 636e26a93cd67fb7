// Placeholder definitions until comparison and containers land; removed then.
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
PyResult py_min_max(const PyVec&, bool) { return pending(); }
PyResult py_contains(const PyValue&, const PyValue&) { return pending(); }
}  // namespace qv
