#include "py/layers.hpp"

namespace qv {

// The multiprecision and symbolic layers take only pairs holding one of their
// own kinds; until such values exist every pair is declined.
std::optional<PyResult> offer_binary_layers(const PyValue& a, const PyValue& b, std::string_view op) {
  (void)a;
  (void)b;
  (void)op;
  return std::nullopt;
}

std::optional<PyResult> offer_unary_layers(const PyValue& a, std::string_view op) {
  (void)a;
  (void)op;
  return std::nullopt;
}

}  // namespace qv
