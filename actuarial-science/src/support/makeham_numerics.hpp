#pragma once
// Makeham's law of mortality, mu_y = A + B c^y (Gompertz's with A = 0): the
// check of its parameters, the survival probability and the integral of the
// discounted survival probability, shared by the survival-law procedures and
// the continuous whole life valuation.
//
// All three compute on runtime values with the runtime's operators, so the
// work steps and the errors are those of the same code written in a body.
#include "body/body.hpp"

namespace qv::act {

// The message of an integral whose survival probability does not die out
// within the 2000 years that the integration covers.
inline constexpr const char* kMakehamBeyondReach =
    "the survival probability does not die out within 2000 years for these Makeham parameters";

// None, or the Value error of the first failed check: A >= 0, 0 < B < 0.1,
// 1 < c < 1.5, A < 0.1, 0 <= x <= 120, 0 <= t <= 100.
PyResult check_makeham_parameters(const body::V& A, const body::V& B, const body::V& c, const body::V& x,
                                  const body::V& t);

// exp(-A t - B c^x (c^t - 1) / ln c): the probability that a life aged x
// survives t more years. Checks nothing (c = 1 divides by ln 1 = 0).
PyResult makeham_survival(const body::V& A, const body::V& B, const body::V& c, const body::V& x,
                          const body::V& t);

// The integral over s >= 0 of exp(-delta s) times the probability of
// surviving s years from age x: the complete expectation of life for
// delta = 0, the continuous life annuity at the force of interest delta
// otherwise. A composite 10-point Gauss-Legendre rule on half-year panels,
// ended at the first panel end where the discounted survival probability is
// below 1e-18 of the integral so far, or is 0. A panel across which the
// survival probability collapses (a force of mortality of more than about 14
// a year) is integrated on pieces scaled to 1/mu. Parameters whose survival
// probability outlives 2000 years are refused (kMakehamBeyondReach) rather
// than answered with a truncated integral.
PyResult makeham_integral(const body::V& A, const body::V& B, const body::V& c, const body::V& x,
                          const body::V& delta);

// The same integral with the force of mortality at age x + s as a further
// factor: the continuous whole life insurance at the force of interest delta,
// for where 1 - delta times the annuity would cancel away its digits. Its
// stopping test is on that integrand.
PyResult makeham_insurance_integral(const body::V& A, const body::V& B, const body::V& c, const body::V& x,
                                    const body::V& delta);

}  // namespace qv::act
