/*
 * Estimates log10 of the modulus of a tree's value, and whether that order is known to within half
 * a decade, even where evaluating the value directly would overflow or underflow a double.
 * log_magnitude_at and magnitude_determined_at switch on the node kind and recurse with depth + 1
 * until too_deep stops them. Sums are evaluated directly first and fall back to a dominant term.
 * Products add their factors' orders, real powers scale the base's order, and exp divides its
 * argument by ln 10. Every other node is only evaluated directly. magnitude_determined_at calls
 * log_magnitude_at again for sums and powers.
 */
#include "expr/expr_magnitude.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "expr/eval_bounded.hpp"
#include "expr/eval_complex.hpp"
#include "expr/eval_depth.hpp"
#include "num/log10_parts.hpp"

namespace qv {

namespace {

using expr_detail::too_deep;

// log10 exp(a) = a / ln 10, so exp(1000) is about 1000 / 2.3026 = 434.3 decades.
constexpr double kLn10 = 2.302585092994046;
// One term dominates a sum when it exceeds every other by this many decades,
// more than the 17 digits a double holds.
constexpr double kDominance = 17.0;

// Declared ahead because the per-kind helpers below recurse back into it.
std::optional<double> log_magnitude_at(const Expr& e, const SymbolValues& values, std::size_t depth);

// True only when the imaginary part is exactly zero and the real part is finite.
bool real_finite(const ComplexValue& v) { return std::isfinite(v.re) && v.im == 0.0; }

// Reached only after direct evaluation failed. The terms' signs are ignored: a single leading term
// beats the rest by more than a double resolves, so it alone sets the order. For orders {500, 3}
// the result is 500. For {500, 500} it is nothing, since the two could cancel. With one term,
// second stays -inf, the gap is infinite, and that term's order is returned.
std::optional<double> sum_magnitude(const Expr::Sum& s, const SymbolValues& values, std::size_t depth) {
  if (s.terms.empty()) return std::nullopt;
  std::vector<double> orders;
  orders.reserve(s.terms.size());
  for (const Expr& term : s.terms) {
    const auto m = log_magnitude_at(term, values, depth + 1);
    if (!m) return std::nullopt;
    orders.push_back(*m);
  }
  const double top = *std::max_element(orders.begin(), orders.end());
  double second = -std::numeric_limits<double>::infinity();
  int at_top = 0;
  for (double m : orders) {
    // Ties are counted so that two equal leading terms give no answer.
    if (m == top) ++at_top;
    else if (m > second) second = m;
  }
  if (at_top == 1 && top - second > kDominance) return top;
  return std::nullopt;
}

// log10 |ab| = log10 |a| + log10 |b|, so 1e300 * 1e300 gives 600. An empty product gives 0, the
// order of 1, and any unknown factor makes the whole product unknown.
std::optional<double> product_magnitude(const Expr::Product& p, const SymbolValues& values, std::size_t depth) {
  double total = 0.0;
  for (const Expr& factor : p.factors) {
    const auto m = log_magnitude_at(factor, values, depth + 1);
    if (!m) return std::nullopt;
    total += *m;
  }
  return total;
}

// log10 |b^x| = x * log10 |b| for real x, so 10^400 gives 400 * 1 = 400. The exponent itself must
// evaluate to a real, finite value.
std::optional<double> power_magnitude(const Expr::Power& p, const SymbolValues& values, std::size_t depth) {
  const auto x = expr_detail::eval_complex_at(*p.exponent, values, depth + 1);
  if (!x || !real_finite(x.value())) return std::nullopt;
  const auto base = log_magnitude_at(*p.base, values, depth + 1);
  if (!base) return std::nullopt;
  return x.value().re * *base;
}

// Only the first argument is used; with no argument the order is unknown.
std::optional<double> exp_magnitude(const Expr::Call& c, const SymbolValues& values, std::size_t depth) {
  if (c.args.empty()) return std::nullopt;
  const auto arg = expr_detail::eval_complex_at(c.args.front(), values, depth + 1);
  if (!arg || !real_finite(arg.value())) return std::nullopt;
  return arg.value().re / kLn10;
}

std::optional<double> direct_magnitude_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  const auto v = expr_detail::eval_complex_at(e, values, depth);
  if (!v || !v.value().is_finite()) return std::nullopt;
  const double m = v.value().modulus();
  // Written as !(m > 0) so that a NaN modulus is rejected along with zero.
  if (!(m > 0.0)) return std::nullopt;
  return log10_parts(m);
}

std::optional<double> log_magnitude_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  if (too_deep(depth)) return std::nullopt;
  switch (e.kind()) {
    case ExprKind::Sum: {
      // A sum evaluated directly keeps any cancellation between its terms, so the dominance rule
      // is used only when direct evaluation fails.
      if (auto direct = direct_magnitude_at(e, values, depth)) return direct;
      return sum_magnitude(e.as<Expr::Sum>(), values, depth);
    }
    case ExprKind::Product: return product_magnitude(e.as<Expr::Product>(), values, depth);
    case ExprKind::Power: return power_magnitude(e.as<Expr::Power>(), values, depth);
    case ExprKind::Call:
      if (e.as<Expr::Call>().func == ExprFunc::Exp) return exp_magnitude(e.as<Expr::Call>(), values, depth);
      return direct_magnitude_at(e, values, depth);
    default: return direct_magnitude_at(e, values, depth);
  }
}

// For example, a value of 10 with error 4 is determined, but not with error 6. A value of 0 is
// determined only when its error is 0.
bool is_determined_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  const auto b = expr_detail::eval_bounded_at(e, values, depth);
  if (!b) return false;
  const BoundedValue& v = b.value();
  return v.value.is_finite() && std::isfinite(v.err) && v.err <= v.value.modulus() / 2.0;
}

// The exponent's bounded value when it is real with a finite value and error.
std::optional<BoundedValue> real_bounded(const Expr& e, const SymbolValues& values, std::size_t depth) {
  const auto b = expr_detail::eval_bounded_at(e, values, depth);
  if (!b || b.value().value.im != 0.0 || !std::isfinite(b.value().value.re) || !std::isfinite(b.value().err))
    return std::nullopt;
  return b.value();
}

// Declared ahead because all_determined, power_determined and this function recurse into one
// another.
bool magnitude_determined_at(const Expr& e, const SymbolValues& values, std::size_t depth);

// all_of is true for an empty list, so an empty product counts as determined.
bool all_determined(const std::vector<Expr>& items, const SymbolValues& values, std::size_t depth) {
  return std::all_of(items.begin(), items.end(),
                     [&](const Expr& item) { return magnitude_determined_at(item, values, depth + 1); });
}

// The order of b^x is x * l, where l is the base's order (0 if unknown). The exponent's error,
// times |l|, must stay within half a decade, or within 1e-9 of |x * l| when that is larger. For x
// = 400 ± 0.001 and l = 1 the error is 0.001, which passes. For x = 1e12 ± 1 the allowance is
// 1000, so it also passes.
bool power_determined(const Expr::Power& p, const SymbolValues& values, std::size_t depth) {
  const auto x = real_bounded(*p.exponent, values, depth + 1);
  if (!x || !magnitude_determined_at(*p.base, values, depth + 1)) return false;
  const double l = log_magnitude_at(*p.base, values, depth + 1).value_or(0.0);
  return std::max(std::fabs(x->value.re * l) * 1e-9, 0.5) >= x->err * std::fabs(l);
}

// The same rule as for powers, with l = 1 / ln 10. An argument of 1000 ± 0.5 gives an error of
// 0.217 decades, which passes.
bool exp_determined(const Expr::Call& c, const SymbolValues& values, std::size_t depth) {
  if (c.args.empty()) return false;
  const auto arg = real_bounded(c.args.front(), values, depth + 1);
  if (!arg) return false;
  return std::max(std::fabs(arg->value.re / kLn10) * 1e-9, 0.5) >= arg->err / kLn10;
}

bool magnitude_determined_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  if (too_deep(depth)) return false;
  switch (e.kind()) {
    case ExprKind::Sum:
      if (is_determined_at(e, values, depth)) return true;
      // A sum is determined either as a value, or by having a dominant order whose terms are all
      // determined.
      return log_magnitude_at(e, values, depth).has_value() && all_determined(e.as<Expr::Sum>().terms, values, depth);
    case ExprKind::Product: return all_determined(e.as<Expr::Product>().factors, values, depth);
    case ExprKind::Power: return power_determined(e.as<Expr::Power>(), values, depth);
    case ExprKind::Call:
      if (e.as<Expr::Call>().func == ExprFunc::Exp) return exp_determined(e.as<Expr::Call>(), values, depth);
      return is_determined_at(e, values, depth);
    default: return is_determined_at(e, values, depth);
  }
}

}  // namespace

// Each public entry point starts the depth count at 0.
std::optional<double> direct_magnitude(const Expr& tree, const SymbolValues& values) {
  return direct_magnitude_at(tree, values, 0);
}

std::optional<double> log_magnitude(const Expr& tree, const SymbolValues& values) {
  return log_magnitude_at(tree, values, 0);
}

bool is_determined(const Expr& tree, const SymbolValues& values) { return is_determined_at(tree, values, 0); }

bool magnitude_determined(const Expr& tree, const SymbolValues& values) {
  return magnitude_determined_at(tree, values, 0);
}

}  // namespace qv
