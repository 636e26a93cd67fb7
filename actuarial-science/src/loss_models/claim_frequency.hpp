#pragma once
// Bodies of the claim-count laws: the probability of exactly k and of at most
// k claims, with the mean and the variance.
#include "body/body.hpp"

namespace qv::act {

// Poisson with mean lam.
body::V act_poisson_frequency(const body::V& lam, const body::V& k);

// Negative binomial with parameters r and beta.
body::V act_negative_binomial_frequency(const body::V& r, const body::V& beta, const body::V& k);

}  // namespace qv::act
