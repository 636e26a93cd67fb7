#pragma once
// Bodies of the whole life benefits deferred u whole years, on a table q
// that closes with q = 1: a year k of the table counts from k = u on.
#include "body/body.hpp"

namespace qv::act {

// S at the end of the year of death, if death comes after u years.
body::V act_deferred_insurance(const body::V& q, const body::V& i, const body::V& u, const body::V& S);

// P a year in advance from time u on, while the life is alive.
body::V act_deferred_annuity(const body::V& q, const body::V& i, const body::V& u, const body::V& P);

}  // namespace qv::act
