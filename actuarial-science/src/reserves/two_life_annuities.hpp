#pragma once
// Bodies of the annuities and insurances on two independent lives x and y,
// each with its own whole-life table.
#include "body/body.hpp"

namespace qv::act {

// The joint-life and last-survivor annuities-due and the insurances paid at
// the end of the year of the first and of the second death.
body::V act_joint_life_last_survivor(const body::V& qx, const body::V& qy, const body::V& i);

// The annuity-immediate paid to y after the death of x, per unit and for the
// annual payment P.
body::V act_reversionary_annuity(const body::V& qx, const body::V& qy, const body::V& i, const body::V& P);

}  // namespace qv::act
