/*
 * Measures how far values are from satisfying a relation whose residual terms should sum to zero.
 * relative_residual divides |sum| and its rounding bound by a scale: the larger of the terms'
 * total modulus and that of residual_bounded. residual_holds accepts results that are tiny or of
 * rounding size. eval_terms_at gives the real residual sum with one symbol set to a trial value,
 * for Newton steps.
 */
#include "relation/relative_residual.hpp"

#include <cmath>
#include <string>

#include "expr/eval_bounded.hpp"
#include "expr/eval_complex.hpp"

namespace qv {

std::optional<ResidualCheck> relative_residual(const Relation& relation, const SymbolValues& values) {
  ComplexValue total;
  double moduli = 0.0;
  double err = 0.0;
  for (const Expr& term : relation.residual_terms) {
    const auto b = eval_bounded(term, values);
    if (!b || !b.value().value.is_finite()) return std::nullopt;
    total = {total.re + b.value().value.re, total.im + b.value().value.im};
    moduli += b.value().value.modulus();
    err += b.value().err;
  }
  double bounded_moduli = 0.0;
  for (const Expr& term : relation.residual_bounded) {
    const auto v = eval_complex(term, values);
    if (!v || !v.value().is_finite()) return std::nullopt;
    bounded_moduli += v.value().modulus();
  }
  // Judging the sum against the size of its terms catches cancellation: terms 1e6 and -1e6+1 give
  // a relative residual of 5e-7, not 1.
  const double scale = bounded_moduli > moduli ? bounded_moduli : moduli;
  // When every term is zero, or the scale is NaN, the relation counts as exactly satisfied.
  if (!(scale > 0.0)) return ResidualCheck{0.0, 0.0};
  return ResidualCheck{total.modulus() / scale, err / scale};
}

bool residual_holds(const ResidualCheck& check) {
  // With bound 1e-8, a relative residual of 3e-8 holds but 5e-8 does not.
  return check.relative <= 1e-9 || check.relative <= 4.0 * check.bound;
}

std::optional<TermsValue> eval_terms_at(const std::vector<Expr>& trees, const SymbolValues& values,
                                        std::string_view name, double trial) {
  // Working on a copy leaves the caller's values unchanged by the trial.
  SymbolValues at = values;
  at.insert_or_assign(std::string(name), trial);
  TermsValue sum{0.0, 0.0};
  for (const Expr& tree : trees) {
    const auto b = eval_bounded(tree, at);
    // Any imaginary part rejects the trial, since the sum is taken as a real number.
    if (!b || !b.value().value.is_finite() || b.value().value.im != 0.0) return std::nullopt;
    sum.value += b.value().value.re;
    sum.err += b.value().err;
  }
  return sum;
}

}  // namespace qv
