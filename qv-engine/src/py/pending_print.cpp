// Placeholder definitions until number printing and repr land; removed then.
#include "coerce/float_text.hpp"
#include "num/number_print.hpp"
#include "py/builtins.hpp"
#include "py/repr.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
PyResult py_int(const PyValue&) { return pending(); }
PyResult py_float(const PyValue&) { return pending(); }
}  // namespace qv
