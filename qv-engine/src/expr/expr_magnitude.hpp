#pragma once
// How large a tree's value is, in decimal orders of magnitude, even where the
// value itself overflows or underflows a double, and whether that order is
// known. Evaluation errors make an answer unknown; nothing here fails.
#include <optional>

#include "expr/expr.hpp"
#include "expr/symbol_values.hpp"

namespace qv {

// log10 |value| when the value evaluates finite and non-zero.
std::optional<double> direct_magnitude(const Expr& tree, const SymbolValues& values);

// An estimate of log10 |value| that survives overflow: sums dominated by one
// term, products, real powers and exponentials are reasoned about
// symbolically where evaluating them would leave the double range.
std::optional<double> log_magnitude(const Expr& tree, const SymbolValues& values);

// The value is known to within half its modulus: eval_bounded's error is
// finite and at most |value| / 2.
bool is_determined(const Expr& tree, const SymbolValues& values);

// The decimal order of magnitude is known to within half a decade.
bool magnitude_determined(const Expr& tree, const SymbolValues& values);

}  // namespace qv
