#pragma once
// Bodies of Makeham's law of mortality, mu_y = A + B c^y, and of Gompertz's
// law, the same with A = 0.
#include "body/body.hpp"

namespace qv::act {

body::V act_makeham_law(const body::V& A, const body::V& B, const body::V& c, const body::V& x, const body::V& t);

body::V act_gompertz_law(const body::V& B, const body::V& c, const body::V& x, const body::V& t);

}  // namespace qv::act
