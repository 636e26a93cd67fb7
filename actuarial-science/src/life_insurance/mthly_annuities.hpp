#pragma once
// Bodies of the whole life annuities-due paid m times a year, 1/m each time,
// valued from the annual annuity-due.
#include "body/body.hpp"

namespace qv::act {

// Woolhouse's approximations with two and three terms, from the annual
// annuity-due a_due, the rate i and the force of mortality mu at the age.
body::V act_woolhouse_approximation(const body::V& a_due, const body::V& m, const body::V& i, const body::V& mu);

// The exact value under a uniform distribution of deaths within each year:
// alpha(m) ä - beta(m), on a table q that closes with q = 1.
body::V act_mthly_annuity_udd(const body::V& q, const body::V& i, const body::V& m);

}  // namespace qv::act
