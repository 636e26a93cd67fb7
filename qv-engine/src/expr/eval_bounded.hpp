#pragma once
// The value of an expression tree together with a bound on its accumulated
// floating-point error: each leaf is off by up to one unit (2^-52) of its
// magnitude, and each node propagates its operands' bounds and adds its own
// rounding.
#include "expr/complex_value.hpp"
#include "expr/expr.hpp"
#include "expr/symbol_values.hpp"
#include "base/result.hpp"

namespace qv {

// The value is that of eval_complex except that powers take no cube-root
// shortcut; the errors are eval_complex's.
Result<BoundedValue> eval_bounded(const Expr& tree, const SymbolValues& values);

}  // namespace qv
