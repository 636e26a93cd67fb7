// Complex product, quotient and magnitude in the exact operation order that
// the operators' results depend on.
#include <cmath>

#include "py/arith.hpp"

namespace qv {

std::pair<double, double> complex_mul(double a, double b, double c, double d) {
  return {c * a - d * b, c * b + d * a};
}

// Smith's method: the ratio of the smaller to the larger divisor part keeps
// the intermediate products from overflowing.
std::optional<std::pair<double, double>> complex_div(double a, double b, double c, double d) {
  const double abs_c = std::fabs(c), abs_d = std::fabs(d);
  if (abs_c >= abs_d) {
    if (abs_c == 0.0) return std::nullopt;
    const double r = d / c;
    const double t = d * r + c;
    return std::pair{(a + r * b) / t, (b - r * a) / t};
  }
  if (abs_c <= abs_d) {
    const double r = c / d;
    const double t = c * r + d;
    return std::pair{(a * r + b) / t, (b * r - a) / t};
  }
  return std::pair{NAN, NAN};  // a NaN divisor part
}

namespace {

// x*y as an unevaluated sum hi + lo (lo exact by the fused multiply-add).
struct DoubleLength {
  double hi, lo;
};
DoubleLength exact_mul(double x, double y) {
  const double hi = x * y;
  return {hi, std::fma(x, y, -hi)};
}
// a + b as hi + lo, exact when |a| >= |b|.
DoubleLength fast_two_sum(double a, double b) {
  const double hi = a + b;
  return {hi, (a - hi) + b};
}

// Both parts finite, m = max(|x|, |y|) > 0 and its binary exponent at least -1023.
double scaled_hypot(double x, double y, int max_e) {
  const double scale = std::ldexp(1.0, -max_e);  // exact: 2^-1024 is still subnormal
  x *= scale;
  y *= scale;
  // Start the sum at 1 so that every partial sum dominates the next square.
  double csum = 1.0, frac1 = 0.0, frac2 = 0.0;
  for (double v : {x, y}) {
    const DoubleLength pr = exact_mul(v, v);
    const DoubleLength sm = fast_two_sum(csum, pr.hi);
    csum = sm.hi;
    frac1 += pr.lo;
    frac2 += sm.lo;
  }
  double h = std::sqrt(csum - 1.0 + (frac1 + frac2));
  // One Newton correction from the exact residual of sum - h^2.
  const DoubleLength pr = exact_mul(-h, h);
  const DoubleLength sm = fast_two_sum(csum, pr.hi);
  csum = sm.hi;
  frac1 += pr.lo;
  frac2 += sm.lo;
  const double residual = csum - 1.0 + (frac1 + frac2);
  h += residual / (2.0 * h);
  return h / scale;
}

}  // namespace

double complex_abs(double re, double im) {
  if (std::isinf(re) || std::isinf(im)) return INFINITY;
  if (std::isnan(re) || std::isnan(im)) return NAN;
  const double m = std::fmax(std::fabs(re), std::fabs(im));
  if (m == 0.0) return 0.0;
  int max_e;
  std::frexp(m, &max_e);
  if (max_e < -1023) {
    // 2^-max_e would overflow: lift the subnormal parts into the normal range first.
    const double lift = std::ldexp(1.0, 1022);
    return complex_abs(re * lift, im * lift) * std::ldexp(1.0, -1022);
  }
  return scaled_hypot(re, im, max_e);
}

}  // namespace qv
