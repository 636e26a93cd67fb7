#include "expr/eval_bounded.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "expr/complex_functions.hpp"
#include "expr/eval_complex.hpp"
#include "expr/eval_depth.hpp"

namespace qv {

namespace {

using expr_detail::eval_bounded_at;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTiny = 2.2250738585072014e-308;
constexpr double kTwoE = 5.43656365691809;
// Functions from the mathematics library are trusted to two units.
constexpr double kFunctionRounding = 0x1p-51;

BoundedValue leaf(ComplexValue v) { return {v, v.modulus() * kRoundingUnit}; }

// The error bound of a sum is its terms' bounds plus the rounding of the
// result itself. (Adding the rounding of every term's magnitude instead would
// double-count the leaves: the sum 1 + -1 must carry 2u, not 4u.)
Result<BoundedValue> bounded_sum(const Expr::Sum& s, const SymbolValues& values, std::size_t depth) {
  ComplexValue total;
  double err = 0.0;
  for (const Expr& term : s.terms) {
    QV_TRY(BoundedValue t, eval_bounded_at(term, values, depth + 1));
    total = {total.re + t.value.re, total.im + t.value.im};
    err += t.err;
  }
  return BoundedValue{total, err + kRoundingUnit * total.modulus()};
}

// Relative errors add up over the non-zero factors; a zero factor's absolute
// error is scaled by the magnitude of all the other factors.
Result<BoundedValue> bounded_product(const Expr::Product& p, const SymbolValues& values, std::size_t depth) {
  std::vector<BoundedValue> factors;
  factors.reserve(p.factors.size());
  ComplexValue total{1.0, 0.0};
  for (const Expr& factor : p.factors) {
    QV_TRY(BoundedValue f, eval_bounded_at(factor, values, depth + 1));
    total = complex_mul(total, f.value);
    factors.push_back(f);
  }
  double relative = kRoundingUnit;
  double from_zeros = 0.0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const double m = factors[i].value.modulus();
    if (m > 0.0) {
      relative += factors[i].err / m;
      continue;
    }
    double others = 1.0;
    for (std::size_t j = 0; j < factors.size(); ++j)
      if (j != i) others *= factors[j].value.modulus();
    from_zeros += factors[i].err * others;
  }
  return BoundedValue{total, relative * total.modulus() + from_zeros};
}

Result<BoundedValue> bounded_power(const Expr::Power& p, const SymbolValues& values, std::size_t depth) {
  QV_TRY(BoundedValue b, eval_bounded_at(*p.base, values, depth + 1));
  QV_TRY(BoundedValue x, eval_bounded_at(*p.exponent, values, depth + 1));
  const ComplexValue value = complex_pow(b.value, x.value);
  const double mb = b.value.modulus();
  // a negative power of a base that may be zero is unbounded
  if (x.value.re < 0.0 && b.err >= mb) return BoundedValue{value, kInf};
  const double mv = value.modulus();
  double err = mv * kRoundingUnit;
  if (mb > 0.0)
    err += (x.err * std::fabs(std::log(mb)) + b.err * x.value.modulus() / mb) * mv;
  else if (mb == 0.0 && b.err > 0.0)
    err += std::pow(b.err, std::max(x.value.re, 0.0));
  return BoundedValue{value, err};
}

// min(a, sqrt(s)), where a square root that is not a number leaves a.
double min_with_root(double a, double s) {
  const double root = std::sqrt(s);
  return std::isnan(root) ? a : std::min(a, root);
}

// The argument's error e carried through the function f at z.
double propagated(ExprFunc func, double e, ComplexValue z, ComplexValue f) {
  const double x = z.re;
  const double mf = f.modulus();
  switch (func) {
    case ExprFunc::Sin:
    case ExprFunc::Cos:
    case ExprFunc::Abs:
    case ExprFunc::Tanh: return e;
    case ExprFunc::Tan: return e * (mf * mf + 1.0);
    case ExprFunc::Asin:
    case ExprFunc::Acos:
      return min_with_root(e / std::max(std::sqrt(std::fabs(1.0 - x * x)), kTiny), 2.0 * e);
    case ExprFunc::Atan: return e / (x * x + 1.0);
    case ExprFunc::Exp: return e * mf;
    case ExprFunc::Expm1: return e * std::max(mf + 1.0, std::exp(x));
    case ExprFunc::Log: return e / z.modulus();
    case ExprFunc::Log1p: return e / std::max(std::fabs(x + 1.0), kTiny);
    case ExprFunc::Sinh:
    case ExprFunc::Cosh: return e * std::cosh(x);
    case ExprFunc::LambertW:
    case ExprFunc::LambertWLower:
      return min_with_root(e / std::max(std::fabs((f.re + 1.0) * std::exp(f.re)), kTiny), e * kTwoE);
  }
  return kInf;
}

Result<BoundedValue> bounded_call(const Expr& e, const SymbolValues& values, std::size_t depth) {
  const auto& c = e.as<Expr::Call>();
  if (c.args.empty()) return PyError::value(std::string(expr_func_name(c.func)) + " needs an argument");
  QV_TRY(BoundedValue arg, eval_bounded_at(c.args.front(), values, depth + 1));
  QV_TRY(ComplexValue f, expr_detail::eval_complex_at(e, values, depth));
  const double err = propagated(c.func, arg.err, arg.value, f) + f.modulus() * kFunctionRounding;
  return BoundedValue{f, err};
}

}  // namespace

Result<BoundedValue> expr_detail::eval_bounded_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  if (too_deep(depth)) return too_deep_error();
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Rational:
    case ExprKind::Complex:
    case ExprKind::Symbol: {
      QV_TRY(ComplexValue v, eval_complex_at(e, values, depth));
      return leaf(v);
    }
    case ExprKind::Sum: return bounded_sum(e.as<Expr::Sum>(), values, depth);
    case ExprKind::Product: return bounded_product(e.as<Expr::Product>(), values, depth);
    case ExprKind::Power: return bounded_power(e.as<Expr::Power>(), values, depth);
    case ExprKind::Call: return bounded_call(e, values, depth);
  }
  return PyError::value("unknown expression node");
}

Result<BoundedValue> eval_bounded(const Expr& tree, const SymbolValues& values) {
  return expr_detail::eval_bounded_at(tree, values, 0);
}

}  // namespace qv
