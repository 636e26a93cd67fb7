#pragma once
// The distribution of one loss amount X for the deductible and coverage
// computations. A severity law travels as a name and two parameters:
//   "exponential"  a = theta (the mean), b unused
//   "pareto"       a = alpha (shape, > 1), b = theta (scale)
//   any other name the lognormal law, a = mu and b = sigma of ln X
// The parameters are not tested here: the procedures test them first.
#include "body/body.hpp"

namespace qv::act {

// E[min(X, x)]; the mean when x is +infinity. Times 2^scale, where scale is
// not 0: formed on the law's amounts times 2^scale (theta, the Pareto theta,
// the lognormal mean and the x it pays), so that it keeps its digits where
// the unscaled one would fall below the doubles.
PyResult limited_expected_value(const body::V& name, const body::V& a, const body::V& b, const body::V& x,
                                int scale = 0);

// P(X > x); 1.0 for every x <= 0.
PyResult severity_survival(const body::V& name, const body::V& a, const body::V& b, const body::V& x);

// E[(X - x)+] for a finite x >= 0, from the closed form of the tail. Far in
// the tail the mean minus E[min(X, x)] keeps no digits; this keeps them all.
// Times 2^scale as the limited expected value is.
PyResult expected_excess(const body::V& name, const body::V& a, const body::V& b, const body::V& x,
                         int scale = 0);

// The scale that brings the larger of the law's amount and x to the middle of
// the double range.
int amount_scale(const body::V& name, const body::V& a, const body::V& b, const body::V& x);

}  // namespace qv::act
