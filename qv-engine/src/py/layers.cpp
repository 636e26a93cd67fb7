#include "py/layers.hpp"

#include "py/mpf_arith.hpp"
#include "py/sym_layer.hpp"

namespace qv {

// The multiprecision layer is offered every pair first, then the symbolic
// layer (py/sym_layer.cpp); each takes only pairs holding one of its own kinds.
std::optional<PyResult> offer_binary_layers(const PyValue& a, const PyValue& b, BinaryOperator op) {
  if (auto r = mpf_binary_op(a, b, op)) return r;
  return sym_binary_op(a, b, op);
}

std::optional<PyResult> offer_unary_layers(const PyValue& a, UnaryOperator op) {
  if (auto r = mpf_unary_op(a, op)) return r;
  if (op == UnaryOperator::Neg) return sym_negate(a);
  return std::nullopt;
}

}  // namespace qv
