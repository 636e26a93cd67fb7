#pragma once
// Bodies of the three chain-ladder procedures on a cumulative loss triangle.
#include "body/body.hpp"

namespace qv::act {

// The volume-weighted age-to-age factors and the cumulative factors to ultimate.
body::V act_chain_ladder_factors(const body::V& T);

// The ultimates, the reserve of each origin year and the total reserve, with
// the volume-weighted factors.
body::V act_chain_ladder_reserve(const body::V& T);

// The simple-average factors, the ultimates they give and the total reserve.
body::V act_chain_ladder_simple_average(const body::V& T);

}  // namespace qv::act
