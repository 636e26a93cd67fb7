#pragma once
// Bodies of the life annuities of 1 a year on a table q of one-year death
// probabilities from the age at issue, valued with the annual payment P.
#include "body/body.hpp"

namespace qv::act {

// Whole of life, due and immediate, on a table that closes with q = 1; with
// the standard deviation of the present value of the payments due.
body::V act_whole_life_annuity(const body::V& q, const body::V& i, const body::V& P);

// At most n payments, due and immediate.
body::V act_temporary_annuity(const body::V& q, const body::V& i, const body::V& n, const body::V& P);

}  // namespace qv::act
