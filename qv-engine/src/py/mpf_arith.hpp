#pragma once
// The multiprecision layer of the runtime's operators: it takes every operand
// pair that holds a multiprecision float and no complex number, computes at
// the working bits with rounding half to even, and wraps the result by
// mpf_result_value.
#include <optional>
#include "py/operators.hpp"
#include "py/mpf_value.hpp"

namespace qv {

// Declines (nullopt) unless a or b is a multiprecision float and neither is a
// complex.
std::optional<PyResult> mpf_binary_op(const PyValue& a, const PyValue& b, BinaryOperator op);

// Unary minus and abs of a multiprecision float, exact at its own precision.
// Declines every other value.
std::optional<PyResult> mpf_unary_op(const PyValue& a, UnaryOperator op);

// x ** y at `bits` bits (the integer power for small whole exponents, else
// the general power), or the error of a zero or negative base.
Result<MpfNum> mpf_power(mpfr_srcptr x, mpfr_srcptr y, mpfr_prec_t bits);

}  // namespace qv
