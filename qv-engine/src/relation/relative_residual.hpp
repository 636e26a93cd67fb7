#pragma once
// How well a set of values satisfies a relation.
#include <optional>
#include <string_view>
#include <vector>

#include "expr/expr.hpp"
#include "expr/symbol_values.hpp"
#include "pack/relation.hpp"

namespace qv {

struct ResidualCheck {
  double relative;  // |sum of the residual terms| over the relation's scale
  double bound;     // the rounding error of that sum, on the same scale
};

// The residual of the relation with every symbol (the target included) in
// `values`; nothing when a residual tree cannot be evaluated or is not finite.
std::optional<ResidualCheck> relative_residual(const Relation& relation, const SymbolValues& values);

// Whether a residual check counts as satisfied: zero to nine digits, or
// within four times its own rounding error.
bool residual_holds(const ResidualCheck& check);

struct TermsValue {
  double value;  // sum of the trees' values
  double err;    // sum of their error bounds
};

// The sum of `trees` with `name` set to `trial`; nothing when a tree fails,
// is not finite or is not real.
std::optional<TermsValue> eval_terms_at(const std::vector<Expr>& trees, const SymbolValues& values,
                                        std::string_view name, double trial);

}  // namespace qv
