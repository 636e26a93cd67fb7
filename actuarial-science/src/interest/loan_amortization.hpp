#pragma once
// Body of the level-payment loan schedule.
#include "body/body.hpp"

namespace qv::act {

// The level payment of a loan L over n years and, at payment t, its interest,
// its principal and the balance after it; the total interest paid.
body::V act_loan_amortization(const body::V& L, const body::V& i, const body::V& n, const body::V& t);

}  // namespace qv::act
