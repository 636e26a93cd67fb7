#pragma once
// Bodies of the annuities-certain: payments of 1 a year for n years (level,
// increasing or decreasing) or forever, at an annual effective rate i.
#include "body/body.hpp"

namespace qv::act {

// Present and accumulated values of n level payments, immediate, due and
// continuous.
body::V act_annuity_certain(const body::V& n, const body::V& i);

// Present values of payments 1, 2, .., n and n, n - 1, .., 1, immediate and due.
body::V act_increasing_decreasing_annuity(const body::V& n, const body::V& i);

// Present values of payments forever, immediate, due and continuous.
body::V act_perpetuity(const body::V& i);

// The tuple (v, a_n, a_due, s_n, s_due) of n yearly payments at the rate i
// (n an int, 0 < i < 1).
PyResult annuity_certain_values(const body::V& n, const body::V& i);

}  // namespace qv::act
