#pragma once
// Body of Mack's standard error of the chain-ladder reserves.
#include "body/body.hpp"

namespace qv::act {

// The standard error of each origin year's reserve, of the total reserve,
// and the variance parameters sigma^2 of each age, by Mack's
// distribution-free model on the volume-weighted factors (N >= 4).
body::V act_mack_standard_error(const body::V& T);

}  // namespace qv::act
