#pragma once
// Bodies of the prospective net premium reserves of fully discrete
// insurances: the benefits still to come less the net premiums still to
// come, valued on the part of the table that lies ahead of the policy. Each
// also gives the level net premium that the equivalence principle sets at
// issue.
#include "body/body.hpp"

namespace qv::act {

// Whole life insurance of S at duration t (0 <= t < len(q)), with the
// insurance and annuity-due of the attained age.
body::V act_reserve_whole_life(const body::V& q, const body::V& i, const body::V& S, const body::V& t);

// n-year term insurance of S at duration t (0 <= t <= n).
body::V act_reserve_term(const body::V& q, const body::V& i, const body::V& n, const body::V& S,
                         const body::V& t);

// n-year endowment insurance of S at duration t (0 <= t <= n); at maturity
// the reserve is the benefit then due.
body::V act_reserve_endowment(const body::V& q, const body::V& i, const body::V& n, const body::V& S,
                              const body::V& t);

}  // namespace qv::act
