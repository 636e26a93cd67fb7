#pragma once
// Bodies of the limited fluctuation full credibility standards for Poisson
// claim counts: the expected number of claims for the observed quantity to
// lie within a fraction k of its mean with probability p.
#include "body/body.hpp"

namespace qv::act {

// n_full = (z / k)^2 with z the standard normal quantile at (1 + p) / 2, and z.
body::V act_limited_fluctuation_full_credibility(const body::V& p, const body::V& k);

// From n0 = (z / k)^2 and CV = sd_x / mean_x: the standards n0 (1 + CV^2)
// for aggregate losses, n0 CV^2 for severity and n0 for frequency.
body::V act_limited_fluctuation_severity_aggregate(const body::V& p, const body::V& k, const body::V& mean_x,
                                                   const body::V& sd_x);

}  // namespace qv::act
