#pragma once
// Body of the retrospective reserve: the fund that the premiums received
// have built up, less the cost of insurance, shared among the survivors.
#include "body/body.hpp"

namespace qv::act {

// The reserve at duration t (1 <= t <= len(q)) of an insurance of S bought
// with the annual premium P, and the pure endowment tEx it is divided by.
body::V act_retrospective_reserve(const body::V& q, const body::V& i, const body::V& S, const body::V& P,
                                  const body::V& t);

}  // namespace qv::act
