#pragma once
// Body of the gross premium reserve of a fully discrete whole life
// insurance, with the gross premium set at issue by the equivalence
// principle with initial, renewal, per-policy and settlement expenses.
#include "body/body.hpp"

namespace qv::act {

// The reserve at duration t (0 <= t < len(q)) and the annual gross premium G.
body::V act_gross_premium_reserve(const body::V& q, const body::V& i, const body::V& S, const body::V& e0,
                                  const body::V& r, const body::V& c, const body::V& E, const body::V& t);

}  // namespace qv::act
