#include "loss_models/amount_scaling.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

bool below_normal(const V& x) { return std::fabs(number_or_nan(x)) < DBL_MIN; }

V times_power_of_two(const V& x, int exponent) {
  // A factor beyond 2^1000 is no double: the exponent goes in parts. Each
  // part moves x the same way, so the only rounding is at the end.
  V scaled = x;
  while (exponent != 0) {
    const int part = std::clamp(exponent, -1000, 1000);
    scaled = scaled * V(std::ldexp(1.0, part));
    exponent -= part;
  }
  return scaled;
}

int exponent_to(double x, int power) {
  int exponent = 0;
  std::frexp(x, &exponent);  // x in [2^(exponent - 1), 2^exponent)
  return power - exponent;
}

}  // namespace qv::act
