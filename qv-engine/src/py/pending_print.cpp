// Placeholder definitions until number printing and repr land; removed then.
#include "coerce/float_text.hpp"
#include "num/number_print.hpp"
#include "py/builtins.hpp"
#include "py/repr.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
std::string py_str(const PyValue&) { return "pending"; }
std::string py_repr(const PyValue&) { return "pending"; }
std::string py_repr_str(std::string_view) { return "pending"; }
std::vector<std::string> py_repr_items(const PyVec&) { return {}; }
PyResult py_int(const PyValue&) { return pending(); }
PyResult py_float(const PyValue&) { return pending(); }
}  // namespace qv
