#pragma once
// Bodies of the moments and the normal approximation of aggregate losses,
// and of the individual risk model.
#include "body/body.hpp"

namespace qv::act {

// P(S > s) and the standardised threshold when S is taken as normal.
body::V act_normal_approximation_aggregate(const body::V& mean, const body::V& var, const body::V& s);

// Mean, variance and P(no claim) of independent policies, each with claim
// probability q_i and a fixed benefit b_i.
body::V act_individual_risk_model(const body::V& q, const body::V& b);

// Mean, variance and skewness of a compound Poisson from the first three raw
// moments of the severity.
body::V act_compound_poisson_moments(const body::V& lam, const body::V& m1, const body::V& m2, const body::V& m3);

// Mean and variance of a compound sum from the moments of N and of X.
body::V act_compound_distribution_moments(const body::V& EN, const body::V& VarN, const body::V& EX,
                                          const body::V& VarX);

}  // namespace qv::act
