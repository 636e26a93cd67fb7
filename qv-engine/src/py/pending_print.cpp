// Placeholder definitions until number printing and repr land; removed then.
#include "coerce/float_text.hpp"
#include "num/number_print.hpp"
#include "py/builtins.hpp"
#include "py/repr.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
ShortestDigits shortest_digits(double) { return {}; }
std::string float_repr(double) { return "pending"; }
std::string format_significant(double, std::uint64_t) { return "pending"; }
Result<std::string> int_to_decimal(const mpz_class&) { return pending(); }
std::string complex_part_repr(double) { return "pending"; }
std::string py_str(const PyValue&) { return "pending"; }
std::string py_repr(const PyValue&) { return "pending"; }
std::string py_repr_str(std::string_view) { return "pending"; }
std::vector<std::string> py_repr_items(const PyVec&) { return {}; }
std::optional<double> parse_float_text(std::string_view) { return std::nullopt; }
PyResult py_int(const PyValue&) { return pending(); }
PyResult py_float(const PyValue&) { return pending(); }
}  // namespace qv
