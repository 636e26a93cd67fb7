#include "support/normal_distribution.hpp"

#include "support/shared_checks.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr double kPi = 3.141592653589793;

// Each step below is one runtime operation, in the order written, so that
// errors, work steps and last bits come out the same on every run.

V lower_tail(const V& x) {
  V arg = -x;
  arg = arg / sqrt(2.0);
  return 0.5 * erfc(arg);
}

V upper_tail(const V& x) {
  V arg = x / sqrt(2.0);
  return 0.5 * erfc(arg);
}

// Acklam's coefficients, as published; split point 0.02425.
V central_numerator() {
  return tuple({-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                1.383577518672690e+02, -3.066479806614716e+01, 2.506628277459239e+00});
}
V central_denominator() {
  return tuple({-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                6.680131188771972e+01, -1.328068155288572e+01});
}
V tail_numerator() {
  return tuple({-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                -2.549732539343734e+00, 4.374664141464968e+00, 2.938163982698783e+00});
}
V tail_denominator() {
  return tuple({7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                3.754408661907416e+00});
}
constexpr double kSplit = 0.02425;

// Horner's rule from the first coefficient: ((k0 t + k1) t + ...) + k_last.
V horner(const V& coefficients, int count, const V& t) {
  V acc = coefficients[0];
  for (int k = 1; k < count; ++k) {
    acc = acc * t;
    acc = acc + coefficients[k];
  }
  return acc;
}

// The same polynomial times t, plus 1.0: the denominators' implicit last term.
V horner_plus_one(const V& coefficients, int count, const V& t) {
  V acc = horner(coefficients, count, t);
  acc = acc * t;
  return acc + 1.0;
}

// q = sqrt(-2.0 * log(tail)).
V tail_variable(const V& tail) {
  V minus_two = -V(2.0);
  V product = minus_two * log(tail);
  return sqrt(product);
}

V tail_ratio(const V& q) {
  V num = horner(tail_numerator(), 6, q);
  V den = horner_plus_one(tail_denominator(), 4, q);
  return num / den;
}

// The guess of the central region from q = p - 0.5.
V central_guess(const V& q) {
  V r = q * q;
  V num = horner(central_numerator(), 6, r);
  num = num * q;
  V den = horner_plus_one(central_denominator(), 5, r);
  return num / den;
}

V initial_guess(const V& p) {
  V plow = kSplit;
  if (p < plow) return tail_ratio(tail_variable(p));
  if (1.0 - plow < p) {
    V q = tail_variable(1.0 - p);
    V num = -horner(tail_numerator(), 6, q);
    V den = horner_plus_one(tail_denominator(), 4, q);
    return num / den;
  }
  return central_guess(p - 0.5);
}

// One Halley step from x, whose distribution function exceeds the target by e.
V halley_update(const V& x, const V& e) {
  V u = e * sqrt(V(2.0) * kPi);
  V square = x * x;
  u = u * exp(square / 2.0);
  V correction = x * u;
  correction = correction / 2.0;
  correction = 1.0 + correction;
  return x - u / correction;
}

V halley_step(const V& x, const V& p) {
  if (p < 0.5) return halley_update(x, lower_tail(x) - p);
  // The upper tail keeps its precision near 1.
  V complement = 1.0 - p;
  return halley_update(x, complement - upper_tail(x));
}

V refined_quantile(const V& p) {
  V x = initial_guess(p);
  for (int step = 0; step < 3; ++step) x = halley_step(x, p);
  return x;
}

// Phi(x) - 1/2 from erf, which keeps its digits for x near 0, where Phi(x)
// itself has lost them to the 1/2.
V distance_above_median(const V& x) { return 0.5 * erf(x / sqrt(2.0)); }

// The quantile at 1/2 + half for 0 <= half < 1/4, every step measured from
// the median.
V quantile_above_median(const V& half) {
  V x = central_guess(half);
  for (int step = 0; step < 3; ++step) x = halley_update(x, distance_above_median(x) - half);
  return x;
}

void check_probability(const V& p) {
  bool ok = unwrap(checks::is_finite(p)) && 0 < p && p < 1;
  unwrap(checks::require(ok, "a probability must lie strictly between 0 and 1"));
}

}  // namespace

PyResult normal_cdf(const V& x) {
  return run_body([&] { return lower_tail(x); });
}

PyResult normal_density(const V& x) {
  return run_body([&] {
    V exponent = -V(0.5);
    exponent = exponent * x;
    exponent = exponent * x;
    V num = exp(exponent);
    return num / sqrt(V(2.0) * kPi);
  });
}

PyResult normal_quantile(const V& p) {
  return run_body([&] {
    check_probability(p);
    return refined_quantile(p);
  });
}

PyResult normal_two_sided_quantile(const V& p) {
  return run_body([&] {
    check_probability(p);
    // Both tails hold (1 - p) / 2, exact for p >= 1/2 where (1 + p) / 2 is
    // not: near 1 its rounding is all that is left of the tail. Below 1/2 the
    // half-width p / 2 above the median is the exact one.
    if (0.5 <= p) return -refined_quantile((1.0 - p) / 2.0);
    return quantile_above_median(p / 2.0);
  });
}

}  // namespace qv::act
