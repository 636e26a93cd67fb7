#pragma once
// Body of the whole life insurance paid at the moment of death and the
// continuous whole life annuity, from an annual table q that closes with
// q = 1, deaths spread uniformly over each year of age.
#include "body/body.hpp"

namespace qv::act {

body::V act_continuous_insurance_udd(const body::V& q, const body::V& i);

}  // namespace qv::act
