#pragma once
// Body of the Buhlmann credibility premium from given structural parameters.
#include "body/body.hpp"

namespace qv::act {

// k = EPV / VHM, Z = n / (n + k) and the premium Z xbar + (1 - Z) mu.
body::V act_buhlmann_credibility(const body::V& mu, const body::V& EPV, const body::V& VHM, const body::V& n,
                                 const body::V& xbar);

}  // namespace qv::act
