#pragma once
// Body of partial credibility by the square root rule.
#include "body/body.hpp"

namespace qv::act {

// Z = min(1, sqrt(n / n_full)) and the estimate Z xbar + (1 - Z) M.
body::V act_partial_credibility(const body::V& n, const body::V& n_full, const body::V& xbar, const body::V& M);

}  // namespace qv::act
