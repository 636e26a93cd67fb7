#pragma once
// The variance of a present value per unit of benefit, second moment less the
// square of the first, for the standard deviations of this topic.
#include "body/body.hpp"

namespace qv::act {

// second - first * first, or 0.0 when that difference lies within the
// rounding error of the two moments: a benefit certain in amount and time (a
// zero table under an endowment, a table certain to end in a given year) has
// no variance, and its figures must not show the last bits of two sums as a
// deviation. `years` is the number of years each moment sums over.
body::V variance_per_unit(const body::V& second, const body::V& first, const body::V& years);

}  // namespace qv::act
