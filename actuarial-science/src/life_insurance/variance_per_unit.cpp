#include "life_insurance/variance_per_unit.hpp"

#include <limits>

namespace qv::act {

using namespace qv::body;

namespace {

// Each year's term carries a few roundings (its power, two products, the
// addition), so either moment may be off by some units of the last place per
// year summed; four per year, and two years more, bound what a
// certain benefit leaves over by a wide margin.
constexpr double kUnitsPerYear = 4.0 * std::numeric_limits<double>::epsilon();

}  // namespace

V variance_per_unit(const V& second, const V& first, const V& years) {
  V difference = second - first * first;
  V noise = ((years + 2) * kUnitsPerYear) * second;
  if (difference <= noise) return 0.0;
  return max({difference, 0.0});
}

}  // namespace qv::act
