/*
 * Evaluates an expression tree to a complex number by recursive descent. Each node handler passes
 * depth + 1 to its children, so eval_complex_at can refuse trees past the depth limit. Sums and
 * products fold their operands left to right from 0 and 1. Calls evaluate their first argument and
 * apply one function, and symbols are looked up in the given values. Two shapes are handled before
 * generic evaluation: a power whose exponent is the rational 1/3 or -1/3, and log of a power.
 */
#include "expr/eval_complex.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "expr/complex_functions.hpp"
#include "expr/eval_depth.hpp"
#include "expr/lambert_w.hpp"

namespace qv {

namespace {

using expr_detail::eval_complex_at;

ComplexValue complex_tan(ComplexValue z) {
  const ComplexValue s = complex_sin(z);
  const ComplexValue c = complex_cos(z);
  const double n = c.re * c.re + c.im * c.im;
  // tan = sin / cos, computed as sin times the conjugate of cos, divided by |cos|^2.
  return {(c.im * s.im + c.re * s.re) / n, (c.re * s.im - c.im * s.re) / n};
}

Result<ComplexValue> lambert_w_of(ComplexValue z, bool lower) {
  // An imaginary part within 1e-12 of max(|re|, 1) counts as rounding noise and is dropped, so (2,
  // 1e-13) is read as the real 2.
  if (std::fabs(z.im) > std::max(std::fabs(z.re), 1.0) * 1e-12)
    return PyError::value("LambertW of a complex number");
  QV_TRY(double w, lambert_w(z.re, lower));
  return ComplexValue{w, 0.0};
}

// One function at an already evaluated argument.
Result<ComplexValue> apply_function(ExprFunc f, ComplexValue z) {
  const double x = z.re, y = z.im;
  switch (f) {
    case ExprFunc::Sin: return complex_sin(z);
    case ExprFunc::Cos: return complex_cos(z);
    case ExprFunc::Tan: return complex_tan(z);
    case ExprFunc::Asin: return complex_asin(z);
    case ExprFunc::Acos: return complex_acos(z);
    case ExprFunc::Atan:
      if (y != 0.0 || std::isnan(y)) return PyError::value("complex atan");
      return ComplexValue{std::atan(x), 0.0};
    case ExprFunc::Exp: return complex_exp(z);
    case ExprFunc::Expm1: {
      // For a real argument, expm1 keeps the digits that exp(x) - 1 loses near zero.
      if (y == 0.0) return ComplexValue{std::expm1(x), 0.0};
      const ComplexValue e = complex_exp(z);
      return ComplexValue{e.re - 1.0, e.im};
    }
    case ExprFunc::Log: return complex_log(z);
    case ExprFunc::Log1p:
      if (x > -1.0 && y == 0.0) return ComplexValue{std::log1p(x), 0.0};
      // Outside that case log1p is log(1 + z); for x = -2 this is log(-1), whose imaginary part is
      // pi.
      return complex_log({1.0 + x, y});
    case ExprFunc::Abs: return ComplexValue{z.modulus(), 0.0};
    // the hyperbolic functions read the real part only
    case ExprFunc::Sinh: return ComplexValue{std::sinh(x), 0.0};
    case ExprFunc::Cosh: return ComplexValue{std::cosh(x), 0.0};
    case ExprFunc::Tanh: return ComplexValue{std::tanh(x), 0.0};
    case ExprFunc::LambertW: return lambert_w_of(z, false);
    case ExprFunc::LambertWLower: return lambert_w_of(z, true);
  }
  return PyError::value("unsupported function");
}

Result<ComplexValue> eval_sum(const Expr::Sum& s, const SymbolValues& values, std::size_t depth) {
  ComplexValue total;
  for (const Expr& term : s.terms) {
    QV_TRY(ComplexValue t, eval_complex_at(term, values, depth + 1));
    total = {total.re + t.re, total.im + t.im};
  }
  return total;
}

Result<ComplexValue> eval_product(const Expr::Product& p, const SymbolValues& values, std::size_t depth) {
  ComplexValue total{1.0, 0.0};
  for (const Expr& factor : p.factors) {
    QV_TRY(ComplexValue f, eval_complex_at(factor, values, depth + 1));
    total = complex_mul(total, f);
  }
  return total;
}

// A cube root of a non-negative real base is the real cube root, not the
// principal complex power; a negative base still takes the principal value.
Result<ComplexValue> eval_cube_root(const Expr& base, double num, const SymbolValues& values, std::size_t depth) {
  QV_TRY(ComplexValue b, eval_complex_at(base, values, depth + 1));
  if (b.im == 0.0 && b.re >= 0.0) {
    const double root = std::cbrt(b.re);
    // num is 1 or -1 here; a zero base with -1 gives 1 / 0, which is +infinity.
    return ComplexValue{num == 1.0 ? root : 1.0 / root, 0.0};
  }
  return complex_pow(b, {num / 3.0, 0.0});
}

Result<ComplexValue> eval_power(const Expr::Power& p, const SymbolValues& values, std::size_t depth) {
  if (p.exponent->kind() == ExprKind::Rational) {
    const auto& q = p.exponent->as<Expr::Rational>();
    // Only a Rational node equal to exactly 1/3 or -1/3 qualifies; 2/6, or a Number 0.333..., goes
    // through complex_pow.
    if (q.den == 3.0 && (q.num == 1.0 || q.num == -1.0)) return eval_cube_root(*p.base, q.num, values, depth);
  }
  QV_TRY(ComplexValue b, eval_complex_at(*p.base, values, depth + 1));
  QV_TRY(ComplexValue x, eval_complex_at(*p.exponent, values, depth + 1));
  return complex_pow(b, x);
}

// log(b^x) of a positive base is x log b, which stays finite where the
// power itself would overflow.
Result<ComplexValue> eval_log_of_power(const Expr::Power& p, const SymbolValues& values, std::size_t depth) {
  // The power node sits one level below the call and its operands two levels below; eval_call has
  // already checked the power's own level.
  QV_TRY(ComplexValue b, eval_complex_at(*p.base, values, depth + 2));
  QV_TRY(ComplexValue x, eval_complex_at(*p.exponent, values, depth + 2));
  // Example: log(10^400) gives 400 log 10, about 921, where 10^400 itself overflows to infinity.
  if (b.re > 0.0 && b.im == 0.0 && x.im == 0.0) return ComplexValue{x.re * std::log(b.re), 0.0};
  return complex_log(complex_pow(b, x));
}

Result<ComplexValue> eval_call(const Expr::Call& c, const SymbolValues& values, std::size_t depth) {
  if (c.args.empty()) return PyError::value(std::string(expr_func_name(c.func)) + " needs an argument");
  // Only the first argument is evaluated; a Lambert W branch argument is already encoded in func.
  const Expr& arg = c.args.front();
  if (c.func == ExprFunc::Log && arg.kind() == ExprKind::Power) {
    if (expr_detail::too_deep(depth + 1)) return expr_detail::too_deep_error();
    return eval_log_of_power(arg.as<Expr::Power>(), values, depth);
  }
  QV_TRY(ComplexValue z, eval_complex_at(arg, values, depth + 1));
  return apply_function(c.func, z);
}

}  // namespace

Result<ComplexValue> expr_detail::eval_complex_at(const Expr& e, const SymbolValues& values, std::size_t depth) {
  if (too_deep(depth)) return too_deep_error();
  switch (e.kind()) {
    case ExprKind::Number: return ComplexValue{e.as<Expr::Number>().value, 0.0};
    case ExprKind::Rational: {
      const auto& q = e.as<Expr::Rational>();
      // A zero denominator is not refused; like other domain faults, it gives an infinite or NaN
      // value.
      return ComplexValue{q.num / q.den, 0.0};
    }
    case ExprKind::Complex: {
      const auto& c = e.as<Expr::Complex>();
      return ComplexValue{c.re, c.im};
    }
    case ExprKind::Symbol: {
      const std::string& name = e.as<Expr::Symbol>().name;
      const auto it = values.find(name);
      if (it == values.end()) return PyError::value("no value for " + name);
      // A symbol always evaluates to a real value with an imaginary part of zero.
      return ComplexValue{it->second, 0.0};
    }
    case ExprKind::Sum: return eval_sum(e.as<Expr::Sum>(), values, depth);
    case ExprKind::Product: return eval_product(e.as<Expr::Product>(), values, depth);
    case ExprKind::Power: return eval_power(e.as<Expr::Power>(), values, depth);
    case ExprKind::Call: return eval_call(e.as<Expr::Call>(), values, depth);
  }
  return PyError::value("unknown expression node");
}

Result<ComplexValue> eval_complex(const Expr& tree, const SymbolValues& values) {
  return expr_detail::eval_complex_at(tree, values, 0);
}

}  // namespace qv
