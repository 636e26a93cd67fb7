#pragma once
// Bodies that combine a table of survivor numbers with an interest rate.
#include "body/body.hpp"

namespace qv::act {

// v^n l(x+n)/l(x), the value of 1 paid in n years to a life now aged x if
// alive, and its reciprocal.
body::V act_pure_endowment(const body::V& lx, const body::V& x0, const body::V& x, const body::V& n,
                           const body::V& i);

// D, N, C and M at age x of a closed table, with the whole life insurance
// and annuity-due they give.
body::V act_commutation_functions(const body::V& lx, const body::V& x0, const body::V& x, const body::V& i);

}  // namespace qv::act
