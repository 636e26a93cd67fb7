/*
 * Finds the sign of a tree's value, first by evaluating it directly. That answer is used only when
 * the value is real, finite and non-zero. Otherwise the sign is worked out by node kind: a sum
 * takes its dominant term's sign, a product multiplies its factors' signs, and a power follows its
 * base's sign and its exponent's parity. Exp calls are positive.
 */
#include "expr/expr_sign.hpp"

#include <cmath>
#include <cstddef>

#include "expr/eval_depth.hpp"
#include "expr/expr_magnitude.hpp"

namespace qv {

namespace {

std::optional<int> sign_at(const Expr& e, const SymbolValues& values, std::size_t depth);

// A dominated sum has the sign of its dominating term.
std::optional<int> sum_sign(const Expr& e, const SymbolValues& values, std::size_t depth) {
  // The magnitude calls start their own depth count. The first term whose order equals the sum's
  // exactly is taken as the dominant one; in 1e400 - 5 that is 1e400.
  const auto order = log_magnitude(e, values);
  if (!order) return std::nullopt;
  for (const Expr& term : e.as<Expr::Sum>().terms)
    if (log_magnitude(term, values) == order) return sign_at(term, values, depth + 1);
  return std::nullopt;
}

// An empty product is +1. A zero factor has no sign here, so it makes the product's sign unknown.
std::optional<int> product_sign(const Expr::Product& p, const SymbolValues& values, std::size_t depth) {
  int sign = 1;
  for (const Expr& factor : p.factors) {
    const auto s = sign_at(factor, values, depth + 1);
    if (!s) return std::nullopt;
    sign *= *s;
  }
  return sign;
}

// A positive base gives a positive power; a negative one needs a whole
// exponent to say.
std::optional<int> power_sign(const Expr::Power& p, const SymbolValues& values, std::size_t depth) {
  const auto base = sign_at(*p.base, values, depth + 1);
  if (base == 1) return 1;
  if (base != -1) return std::nullopt;
  const auto x = expr_detail::eval_complex_at(*p.exponent, values, depth + 1);
  if (!x || x.value().im != 0.0 || !std::isfinite(x.value().re)) return std::nullopt;
  const double n = x.value().re;
  if (n != std::trunc(n)) return std::nullopt;
  // fmod keeps the sign of n: (-2)^3 has fmod 1 and gives -1, while (-2)^-2 has fmod -0.0, which
  // equals 0.0 and gives +1.
  return std::fmod(n, 2.0) == 0.0 ? 1 : -1;
}

std::optional<int> sign_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  if (expr_detail::too_deep(depth)) return std::nullopt;
  const auto v = expr_detail::eval_complex_at(e, values, depth);
  if (v && v.value().im == 0.0 && std::isfinite(v.value().re) && v.value().re != 0.0)
    return v.value().re > 0.0 ? 1 : -1;
  switch (e.kind()) {
    case ExprKind::Sum: return sum_sign(e, values, depth);
    case ExprKind::Product: return product_sign(e.as<Expr::Product>(), values, depth);
    case ExprKind::Power: return power_sign(e.as<Expr::Power>(), values, depth);
    case ExprKind::Call:
      // Taken as positive without looking at the argument.
      if (e.as<Expr::Call>().func == ExprFunc::Exp) return 1;
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<int> sign_of(const Expr& tree, const SymbolValues& values) { return sign_at(tree, values, 0); }

}  // namespace qv
