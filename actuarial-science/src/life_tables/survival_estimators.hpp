#pragma once
// Bodies of the estimators of survival from a censored sample that assume no
// law of mortality.
#include "body/body.hpp"

namespace qv::act {

// The product-limit estimate S(t), 1 - S(t) and the deaths up to t.
body::V act_kaplan_meier(const body::V& times, const body::V& events, const body::V& t);

// The cumulative hazard H(t) and exp(-H(t)).
body::V act_nelson_aalen(const body::V& times, const body::V& events, const body::V& t);

}  // namespace qv::act
