#pragma once
// Body of the maximum-likelihood constant hazard of a censored sample.
#include "body/body.hpp"

namespace qv::act {

// Deaths over total time observed, the fitted mean lifetime and the fitted
// survival probability at t.
body::V act_exponential_mle(const body::V& times, const body::V& events, const body::V& t);

}  // namespace qv::act
