#pragma once
// Bodies of the value at risk and tail value at risk of four parametric
// losses, at a security level p.
#include "body/body.hpp"

namespace qv::act {

// Two-parameter Pareto loss (shape alpha, scale theta).
body::V act_var_tvar_pareto(const body::V& alpha, const body::V& theta, const body::V& p);

// Normal loss with mean mu and standard deviation sigma.
body::V act_var_tvar_normal(const body::V& mu, const body::V& sigma, const body::V& p);

// Lognormal loss; mu and sigma are those of the log of the loss.
body::V act_var_tvar_lognormal(const body::V& mu, const body::V& sigma, const body::V& p);

// Exponential loss with mean theta.
body::V act_var_tvar_exponential(const body::V& theta, const body::V& p);

}  // namespace qv::act
