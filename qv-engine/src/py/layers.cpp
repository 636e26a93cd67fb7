#include "py/layers.hpp"

#include "py/mpf_arith.hpp"

namespace qv {

// The multiprecision layer is offered every pair first, then the symbolic
// layer; each takes only pairs holding one of its own kinds. Until symbolic
// values exist the symbolic layer declines.
std::optional<PyResult> offer_binary_layers(const PyValue& a, const PyValue& b, std::string_view op) {
  if (auto r = mpf_binary_op(a, b, op)) return r;
  return std::nullopt;
}

std::optional<PyResult> offer_unary_layers(const PyValue& a, std::string_view op) {
  if (auto r = mpf_unary_op(a, op)) return r;
  return std::nullopt;
}

}  // namespace qv
