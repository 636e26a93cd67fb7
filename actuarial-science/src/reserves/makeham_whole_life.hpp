#pragma once
// Body of the continuous whole life insurance, premium rate and reserve of a
// life whose mortality follows Makeham's law, at a constant interest rate.
#include "body/body.hpp"

namespace qv::act {

// The continuous annuity and insurance at age x, the premium rate for S and
// the reserve t years after issue.
body::V act_makeham_continuous_whole_life(const body::V& A, const body::V& B, const body::V& c, const body::V& x,
                                          const body::V& i, const body::V& S, const body::V& t);

}  // namespace qv::act
