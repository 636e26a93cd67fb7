#pragma once
// The symbolic layer of the operators: the binary operators offer it every
// operand pair after the multiprecision layer; it takes the pairs with a
// symbolic expression or a polynomial on either side.
#include <optional>
#include "py/operators.hpp"
#include "py/value.hpp"

namespace qv {

// Declined (nothing) unless either operand is an expression or a polynomial.
std::optional<PyResult> sym_binary_op(const PyValue& a, const PyValue& b, BinaryOperator op);

// Unary minus of an expression or a polynomial; declined for other kinds.
std::optional<PyResult> sym_negate(const PyValue& a);

}  // namespace qv
