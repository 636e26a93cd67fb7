#pragma once
// The yield rate of a level annuity, and the runner that checks a reported
// yield by putting it back into its equation instead of computing it again.
#include "pack/native.hpp"
#include "body/body.hpp"

namespace qv::act {

// The yield i of n payments R bought for PV, found by bisection in
// [1e-12, 0.99], and a_n at that yield.
body::V act_annuity_yield(const body::V& PV, const body::V& R, const body::V& n);

// A function value of one trial rate x: R (1 - (1 + x)^-n) / x - PV.
// Positive below the yield, negative above it.
body::V annuity_yield_equation(const body::V& R, const body::V& n, const body::V& PV);

// Turns the body's first result into the outcome: a refusal, no answer, or
// the outputs with the residual of the yield equation at the reported yield
// (the larger of its relative error and the distance of a_n from PV / R).
NativeOutcome run_annuity_yield(PyResult first, const NativeArgs& args);

}  // namespace qv::act
