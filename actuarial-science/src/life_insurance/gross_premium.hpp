#pragma once
// Body of the level annual gross premium of a fully discrete whole life
// insurance of S with expenses, beside the net premium and their difference.
#include "body/body.hpp"

namespace qv::act {

body::V act_gross_premium(const body::V& q, const body::V& i, const body::V& S, const body::V& e0, const body::V& r,
                          const body::V& c, const body::V& E);

}  // namespace qv::act
