#pragma once
// The value of an expression tree in complex arithmetic.
#include "expr/complex_value.hpp"
#include "expr/expr.hpp"
#include "expr/symbol_values.hpp"
#include "base/result.hpp"

namespace qv {

// Domain faults (log 0, 1/0, overflow) give infinite or NaN parts, which
// callers test; the only errors are Value errors with these texts:
// "no value for {symbol}", "complex atan", "LambertW of a complex number",
// the errors of lambert_w, "{function} needs an argument" for a call without
// arguments, and "expression nested too deeply".
Result<ComplexValue> eval_complex(const Expr& tree, const SymbolValues& values);

}  // namespace qv
