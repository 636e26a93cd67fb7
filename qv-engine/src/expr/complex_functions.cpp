/*
 * Complex elementary functions over a plain (re, im) pair. Each one takes the real library
 * function when the argument is real and inside its domain, so the imaginary part stays exactly
 * zero. asin and acos share one logarithm, and complex_pow falls back to exp(w log z) through
 * complex_log.
 */
#include "expr/complex_functions.hpp"

#include <cmath>

namespace qv {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// The shared part of asin and acos: L = log(i z + sqrt(1 - z^2)).
ComplexValue arcsine_log(ComplexValue z) {
  const ComplexValue square = complex_mul(z, z);
  const ComplexValue one_minus = {1.0 - square.re, 0.0 - square.im};
  const ComplexValue s = complex_pow(one_minus, {0.5, 0.0});
  // i z is (-z.im, z.re), so i z + s is (s.re - z.im, s.im + z.re).
  return complex_log({s.re - z.im, s.im + z.re});
}

}  // namespace

ComplexValue complex_mul(ComplexValue p, ComplexValue f) {
  // Real factors skip the general formula, whose inf * 0 terms would make the imaginary part of
  // (inf, 0) times (2, 0) NaN instead of zero.
  if (p.im == 0.0 && f.im == 0.0) return {p.re * f.re, 0.0};
  return {p.re * f.re - p.im * f.im, f.re * p.im + p.re * f.im};
}

ComplexValue complex_exp(ComplexValue z) {
  if (z.im == 0.0) return {std::exp(z.re), 0.0};
  const double r = std::exp(z.re);
  return {r * std::cos(z.im), r * std::sin(z.im)};
}

ComplexValue complex_log(ComplexValue z) {
  if (z.re > 0.0 && z.im == 0.0) return {std::log(z.re), 0.0};
  return {std::log(z.modulus()), std::atan2(z.im, z.re)};
}

ComplexValue complex_sin(ComplexValue z) {
  if (z.im == 0.0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

ComplexValue complex_cos(ComplexValue z) {
  if (z.im == 0.0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * std::cosh(z.im), -std::sin(z.re) * std::sinh(z.im)};
}

ComplexValue complex_asin(ComplexValue z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::asin(z.re), 0.0};
  const ComplexValue l = arcsine_log(z);
  // asin z = -i L, which is (L.im, -L.re); acos below is pi/2 minus this.
  return {l.im, -l.re};
}

ComplexValue complex_acos(ComplexValue z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::acos(z.re), 0.0};
  const ComplexValue l = arcsine_log(z);
  return {kHalfPi - l.im, l.re};
}

ComplexValue complex_pow(ComplexValue z, ComplexValue w) {
  const double a = z.re, b = z.im, c = w.re, d = w.im;
  if (b == 0.0 && d == 0.0) {
    if (a > 0.0 || c == std::trunc(c)) return {std::pow(a, c), 0.0};
    if (a == 0.0) return {c > 0.0 ? 0.0 : HUGE_VAL, 0.0};
    // a negative base with a fractional exponent: the principal value
  } else if (b == 0.0 && a == 0.0) {
    return {c > 0.0 ? 0.0 : std::nan(""), 0.0};
  }
  // Worked case: (-8)^(1/3) has log (log 8, pi), so r = exp(log 8 / 3) = 2 and t = pi/3, which
  // gives about (1, 1.732).
  const ComplexValue l = complex_log(z);
  if (d == 0.0 && l.im == 0.0) return {std::exp(c * l.re), 0.0};
  const double r = std::exp(c * l.re - d * l.im);
  const double t = l.re * d + c * l.im;
  if (t == 0.0) return {r, 0.0};
  return {r * std::cos(t), r * std::sin(t)};
}

}  // namespace qv
