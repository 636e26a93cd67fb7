#pragma once
// Bodies of the two ratemaking methods: a rate from projected losses and the
// expense and profit loads.
#include "procedures/procedure_body.hpp"

namespace qv::act {

// Pure premium method, inputs (L, X, Fe, V, Q): {pure_premium, rate}.
PyResult act_pure_premium_rate(const PyVec& inputs);

// Loss ratio method, inputs (L, EP, F, V, Q): {change, loss_ratio, permissible}.
PyResult act_loss_ratio_rate_change(const PyVec& inputs);

}  // namespace qv::act
