#pragma once
// Bodies of the level annual net premiums of fully discrete insurances of S,
// by the equivalence principle: premiums at the start of each year while
// the life is alive are worth the benefit.
#include "body/body.hpp"

namespace qv::act {

// Whole life insurance, premiums for life; the table closes with q = 1.
body::V act_net_premium_whole_life(const body::V& q, const body::V& i, const body::V& S);

// n-year term insurance, premiums for n years.
body::V act_net_premium_term(const body::V& q, const body::V& i, const body::V& n, const body::V& S);

// Whole life insurance, premiums for at most h years.
body::V act_net_premium_limited_pay(const body::V& q, const body::V& i, const body::V& h, const body::V& S);

// n-year endowment insurance, premiums for n years.
body::V act_net_premium_endowment(const body::V& q, const body::V& i, const body::V& n, const body::V& S);

}  // namespace qv::act
