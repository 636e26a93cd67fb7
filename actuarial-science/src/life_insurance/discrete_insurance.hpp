#pragma once
// Bodies of the fully discrete insurances on a table q of one-year death
// probabilities from the age at issue: the benefit S is paid at the end of
// the year of death (and, for the endowment, at the end of the term on
// survival).
#include "body/body.hpp"

namespace qv::act {

// Whole of life, on a table that closes with q = 1.
body::V act_whole_life_insurance(const body::V& q, const body::V& i, const body::V& S);

// Death within the first n years only.
body::V act_term_insurance(const body::V& q, const body::V& i, const body::V& n, const body::V& S);

// Death within n years, or survival to n: the term insurance and the pure
// endowment together.
body::V act_endowment_insurance(const body::V& q, const body::V& i, const body::V& n, const body::V& S);

}  // namespace qv::act
