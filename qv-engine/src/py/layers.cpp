#include "py/layers.hpp"

#include "py/sym_layer.hpp"

namespace qv {

// Each layer takes only pairs holding one of its own kinds. The
// multiprecision layer declines every pair until such values exist; the
// symbolic layer (py/sym_layer.cpp) comes after it.
std::optional<PyResult> offer_binary_layers(const PyValue& a, const PyValue& b, std::string_view op) {
  return sym_binary_op(a, b, op);
}

std::optional<PyResult> offer_unary_layers(const PyValue& a, std::string_view op) {
  if (op == "unary -") return sym_negate(a);
  return std::nullopt;
}

}  // namespace qv
