#pragma once
// Aggregate losses S = X1 + ... + XN on whole monetary units: the check of a
// severity given as the probabilities of 0, 1, 2, ... units, and Panjer's
// recursion for a claim count of the (a, b, 0) class.
#include "body/body.hpp"

namespace qv::act {

// None when f holds at least two probabilities, each in 0..1, adding up to 1
// within 1e-9; else the Value error of the first check that fails.
PyResult check_severity_probabilities(const body::V& f);

// [g_0, ..., g_smax] with g_0 = g0 and
//   g_s = sum_(j=1..min(s, len(f)-1)) (a + b j/s) f_j g_(s-j) / (1 - a f_0);
// just [g0] for an smax below 1. No checks: the callers check first.
PyResult panjer_recursion(const body::V& a, const body::V& b, const body::V& g0, const body::V& f,
                          const body::V& smax);

}  // namespace qv::act
