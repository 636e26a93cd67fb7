#pragma once
// An ordinary deductible d on one loss X: the shared statistics and the
// procedures that hand a severity law to them.
#include "body/body.hpp"

namespace qv::act {

// The finished outputs "mean", "lev_d", "per_loss", "per_payment" and "LER"
// of a deductible d for the severity law (name, a, b).
PyResult deductible_statistics(const body::V& name, const body::V& a, const body::V& b, const body::V& d);

body::V act_exponential_deductible(const body::V& theta, const body::V& d);
body::V act_lognormal_deductible(const body::V& mu, const body::V& sigma, const body::V& d);
body::V act_pareto_deductible(const body::V& alpha, const body::V& theta, const body::V& d);

}  // namespace qv::act
