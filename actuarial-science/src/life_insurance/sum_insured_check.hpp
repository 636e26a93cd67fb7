#pragma once
// The check of the sum insured shared by the premium and benefit bodies.
#include "body/body.hpp"

namespace qv::act {

// Stops the body unless the sum insured S is finite and above 0.
void check_sum_insured(const body::V& S);

}  // namespace qv::act
