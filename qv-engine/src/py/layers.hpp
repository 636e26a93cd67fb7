#pragma once
// The library layers that the binary operators consult before their own
// rules: the multiprecision layer first, then the symbolic layer. A layer
// either takes the operand pair and gives the result, or declines it.
#include <optional>
#include "py/operators.hpp"
#include "py/value.hpp"

namespace qv {

// Declines (nullopt) unless a layer takes the pair.
std::optional<PyResult> offer_binary_layers(const PyValue& a, const PyValue& b, BinaryOperator op);

// Unary minus and abs of a layer kind, which only the layer that owns the
// kind can compute. Declines (nullopt) unless taken.
std::optional<PyResult> offer_unary_layers(const PyValue& a, UnaryOperator op);

// Fast test the operators make before calling the layers: only the layer
// kinds (symbolic expression, polynomial, multiprecision float) can be taken.
inline bool layers_may_take(const PyValue& a, const PyValue& b) { return is_layer_kind(a) || is_layer_kind(b); }

}  // namespace qv
