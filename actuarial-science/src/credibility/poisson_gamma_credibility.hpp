#pragma once
// Body of Poisson-gamma Bayesian credibility.
#include "body/body.hpp"

namespace qv::act {

// With a gamma prior of shape alpha and scale theta on a Poisson claim rate
// and n periods of claim counts: the posterior mean, the credibility factor
// n theta / (1 + n theta), the prior mean and the gamma posterior's shape
// and scale.
body::V act_poisson_gamma_credibility(const body::V& alpha, const body::V& theta, const body::V& counts);

}  // namespace qv::act
