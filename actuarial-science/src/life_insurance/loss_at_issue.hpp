#pragma once
// Body of the insurer's loss at issue of a fully discrete whole life
// insurance of S bought with the level annual premium P:
// L0 = S v^(K+1) - P ä_(K+1), K the curtate future lifetime.
#include "body/body.hpp"

namespace qv::act {

// Its mean, standard deviation and probability of being positive.
body::V act_loss_at_issue(const body::V& q, const body::V& i, const body::V& S, const body::V& P);

}  // namespace qv::act
