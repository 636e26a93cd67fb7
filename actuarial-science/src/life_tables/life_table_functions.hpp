#pragma once
// Bodies of the procedures that read survival and death probabilities off a
// table of survivor numbers lx starting at age x0.
#include "body/body.hpp"

namespace qv::act {

// dx, qx and px at every age of the table but the last.
body::V act_life_table_functions(const body::V& lx);

// The probabilities of surviving and of dying within t years from age x, and
// the number dying in between.
body::V act_survival_probability(const body::V& lx, const body::V& x0, const body::V& x, const body::V& t);

// The probability of surviving u years and then dying within t years.
body::V act_deferred_death_probability(const body::V& lx, const body::V& x0, const body::V& x, const body::V& u,
                                       const body::V& t);

}  // namespace qv::act
