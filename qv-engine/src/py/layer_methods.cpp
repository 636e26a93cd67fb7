// Method hooks of the library layers (symbolic expressions, polynomials,
// multiprecision floats). No operation makes values of those kinds yet, so
// each refuses every name with its kind's prefix; each layer replaces its hook
// with its own table when it lands.
#include "py/method_families.hpp"
#include "py/methods.hpp"

namespace qv {

PyResult sym_call_method(const PyValue&, std::string_view name, const PyVec&) {
  return unknown_method("expression method .", name);
}

// A polynomial with irrational coefficients answers "method .{} of a
// polynomial with irrational coefficients" instead; only the layer can tell.
PyResult poly_call_method(const PyValue&, std::string_view name, const PyVec&) {
  return unknown_method("polynomial method .", name);
}

PyResult mpf_call_method(const PyValue&, std::string_view name, const PyVec&) {
  return unknown_method("method .", name);
}

}  // namespace qv
