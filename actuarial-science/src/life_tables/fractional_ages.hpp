#pragma once
// Bodies that move between yearly mortality and mortality within the year
// under a fractional-age assumption.
#include "body/body.hpp"

namespace qv::act {

// Survival to age x+s and the force of mortality there, from q_x under
// "udd", "constant_force" or "balducci".
body::V act_fractional_age(const body::V& q, const body::V& s, const body::V& assumption);

// q_x and p_x from the central death rate m_x under "udd" or
// "constant_force".
body::V act_central_death_rate(const body::V& m, const body::V& assumption);

}  // namespace qv::act
