#include "expr/lambert_w.hpp"

#include <cmath>

namespace qv {

namespace {

// e split in two, so that 1 + e*x keeps its digits near the branch point.
constexpr double kEHigh = 2.718281828459045;
constexpr double kELow = 1.4456468917292502e-16;
// How far below -1/e an argument may be and still count as the branch point.
constexpr double kBranchSlack = -0x1p-49;
constexpr int kMaxSteps = 64;

// The series of W about the branch point in q = +-sqrt(2 (1 + e x)).
double branch_series(double q) {
  const double q2 = q * q;
  const double q3 = q2 * q;
  const double q4 = q3 * q;
  return -1.0 + q - q2 / 3.0 + 0.1527777777777778 * q3 - 0.07962962962962963 * q4;
}

// The asymptotic start L1 - L2 + L2 / L1, with L2 = log |L1| (L1 is negative
// on the lower branch, positive on the principal one).
double asymptotic_start(double l1) {
  const double l2 = std::log(l1 < 0.0 ? -l1 : l1);
  return l1 - l2 + l2 / l1;
}

double starting_point(double x, double q, bool lower) {
  if (std::fabs(q) < 0.5) return branch_series(q);
  if (lower) return asymptotic_start(std::log(-x));
  if (x < 3.0) return std::log(1.0 + x);
  return asymptotic_start(std::log(x));
}

struct Iterate {
  double w;
  bool converged;
};

// Halley's iteration from w, until the step is negligible, the step cannot
// be taken, or the steps run out.
Iterate halley(double x, double w) {
  for (int step = 0; step < kMaxSteps; ++step) {
    const double e = std::exp(w);
    const double r = w * e - x;
    const double denom = e * (w + 1.0) - (w + 2.0) * r / (2.0 * (w + 1.0));
    if (denom == 0.0 || !std::isfinite(denom)) break;
    const double delta = r / denom;
    w -= delta;
    if (std::fabs(delta) <= (std::fabs(w) + 1.0) * 0x1p-50) return {w, true};
  }
  return {w, false};
}

bool acceptable(double x, double w) {
  return std::isfinite(w) && std::fabs(std::exp(w) * w - x) <= std::fmax(std::fabs(x), 1e-300) * 1e-13;
}

}  // namespace

Result<double> lambert_w(double x, bool lower) {
  if (std::isnan(x)) return PyError::value("LambertW of NaN");
  const double t = kEHigh * x + 1.0 + kELow * x;
  if (t < 0.0) {
    if (t >= kBranchSlack) return -1.0;
    return PyError::value("LambertW below -1/e has no real value");
  }
  if (lower && x >= 0.0) return PyError::value("the lower branch of LambertW is real only for -1/e <= x < 0");
  if (x == 0.0) return 0.0;
  if (x == HUGE_VAL) return HUGE_VAL;
  const double p = std::sqrt(2.0 * t);
  const double q = lower ? -p : p;
  if (p < 0.001) return branch_series(q);
  const Iterate it = halley(x, starting_point(x, q, lower));
  if (!it.converged && !acceptable(x, it.w)) return PyError::value("LambertW did not converge");
  return it.w;
}

}  // namespace qv
