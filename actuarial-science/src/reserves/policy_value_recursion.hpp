#pragma once
// Body of the policy value recursion over one policy year.
#include "body/body.hpp"

namespace qv::act {

// (t+1)V from tV, the premium P and expense e at the start of the year, the
// rate i, the death probability q, the benefit S and its settlement expense E.
body::V act_policy_value_recursion(const body::V& V, const body::V& P, const body::V& e, const body::V& i,
                                   const body::V& q, const body::V& S, const body::V& E);

}  // namespace qv::act
