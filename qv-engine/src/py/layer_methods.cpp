// Method hooks of the library layers. The symbolic expressions and
// polynomials have theirs in py/sym_methods.cpp. No operation makes
// multiprecision floats yet, so their hook refuses every name with the kind's
// prefix until that layer replaces it with its own table.
#include "py/method_families.hpp"
#include "py/methods.hpp"

namespace qv {

PyResult mpf_call_method(const PyValue&, std::string_view name, const PyVec&) {
  return unknown_method("method .", name);
}

}  // namespace qv
