#pragma once
// Bodies of the two ratemaking methods: a rate from projected losses and the
// expense and profit loads.
#include "body/body.hpp"

namespace qv::act {

// Pure premium method: the pure premium per exposure and the indicated rate.
body::V act_pure_premium_rate(const body::V& L, const body::V& X, const body::V& Fe, const body::V& V_,
                              const body::V& Q);

// Loss ratio method: the indicated rate change, the loss ratio and the
// permissible loss ratio.
body::V act_loss_ratio_rate_change(const body::V& L, const body::V& EP, const body::V& F, const body::V& V_,
                                   const body::V& Q);

}  // namespace qv::act
