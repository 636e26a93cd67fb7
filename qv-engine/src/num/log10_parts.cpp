#include "num/log10_parts.hpp"

#include <cmath>

namespace qv {

namespace {

// log10(2) split so that k * high is exact for every binary exponent k.
constexpr double kLog10TwoHigh = 0.30102999566361177;
constexpr double kLog10TwoLow = 3.694239077158931e-13;
constexpr double kLog10E = 0.4342944819032518;

}  // namespace

double log10_parts(double x) {
  if (x == 0.0) return -HUGE_VAL;
  if (x < 0.0) return std::nan("");
  if (std::isnan(x) || std::isinf(x)) return x;
  int k = 0;
  if (x < 0x1p-1022) {  // subnormal: scale into the normal range first
    x *= 0x1p54;
    k = -54;
  }
  int e = 0;
  double m = std::frexp(x, &e);  // m in [0.5, 1)
  if (x >= 1.0) {
    m *= 2.0;  // m in [1, 2)
    e -= 1;
  }
  k += e;
  const double kd = static_cast<double>(k);
  return kd * kLog10TwoHigh + (std::log(m) * kLog10E + kd * kLog10TwoLow);
}

}  // namespace qv
