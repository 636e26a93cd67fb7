#pragma once
// Bodies of the reserving methods that start from an expected loss ratio:
// the expected claims method, Bornhuetter-Ferguson, and Cape Cod, which
// estimates the ratio from the triangle itself.
#include "body/body.hpp"

namespace qv::act {

// ultimate_i = P_i elr; reserve_i = ultimate_i - paid_i; and their total.
body::V act_expected_claims_method(const body::V& P, const body::V& elr, const body::V& paid);

// reserve_i = P_i elr (1 - 1 / cdf at its age); ultimate_i = latest_i + reserve_i.
body::V act_bornhuetter_ferguson(const body::V& T, const body::V& P, const body::V& elr);

// elr = sum latest_i / sum (P_i / cdf at its age), then the reserves and
// ultimates of Bornhuetter-Ferguson with that ratio.
body::V act_cape_cod(const body::V& T, const body::V& P);

}  // namespace qv::act
