#pragma once
// Body of the continuous endowment insurance under constant forces of
// mortality and interest: the premium rate, and the reserve that solves
// Thiele's equation dV/dt = delta V + P - mu (S - V) with V(n) = S.
#include "body/body.hpp"

namespace qv::act {

// The premium rate P, the endowment insurance and temporary annuity of the
// whole term n, and the reserve at time t (0 <= t <= n).
body::V act_thiele_endowment(const body::V& mu, const body::V& delta, const body::V& n, const body::V& S,
                             const body::V& t);

}  // namespace qv::act
