#pragma once
// Body of the premium principles: expected value, variance and standard
// deviation.
#include "body/body.hpp"

namespace qv::act {

// The premium and its risk loading by the principle named "expected_value",
// "variance" or "standard_deviation", with loading factor theta.
body::V act_premium_principles(const body::V& mean, const body::V& var, const body::V& theta,
                               const body::V& principle);

}  // namespace qv::act
