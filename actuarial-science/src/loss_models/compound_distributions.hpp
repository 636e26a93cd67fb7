#pragma once
// Bodies of the compound distributions on whole units computed by Panjer's
// recursion: the aggregate probabilities of a compound Poisson and a compound
// negative binomial, and the stop-loss premium of a compound Poisson.
#include "body/body.hpp"

namespace qv::act {

body::V act_panjer_poisson(const body::V& lam, const body::V& f, const body::V& smax);
body::V act_panjer_negative_binomial(const body::V& r, const body::V& beta, const body::V& f,
                                     const body::V& smax);

// E[(S - d)+], E[S] and E[S ∧ d] for a whole-number retention d.
body::V act_stop_loss_premium(const body::V& lam, const body::V& f, const body::V& d);

}  // namespace qv::act
