#pragma once
// The chain-ladder quantities of a checked loss triangle (see
// check_triangle): the age-to-age and cumulative development factors, and
// the latest diagonal projected to ultimate.
#include "body/body.hpp"

namespace qv::act {

// The tuple (ldf, cdf): ldf[k] carries age k to age k + 1, estimated from
// the origin years that know both ages, as the simple average of their link
// ratios when `simple_average` is truthy, else volume-weighted; cdf[j] is the
// product of the factors from age j on, and its last item is 1.0 (no tail).
body::V development_factors(const body::V& T, const body::V& simple_average);

// The tuple (latest, ultimate): the latest known amount of each origin year
// and that amount times the cumulative factor of its age.
body::V project_to_ultimate(const body::V& T, const body::V& cdf);

}  // namespace qv::act
