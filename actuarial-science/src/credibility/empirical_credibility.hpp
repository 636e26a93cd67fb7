#pragma once
// Bodies of the nonparametric empirical credibility procedures: Buhlmann on
// a table of equally weighted observations, Buhlmann-Straub with exposures.
#include "body/body.hpp"

namespace qv::act {

// From r risks observed for the same n periods: EPV, VHM, k = EPV / VHM, the
// common Z = n / (n + k), each risk's credibility premium and the overall mean.
body::V act_buhlmann_empirical(const body::V& X);

// From the losses per unit of exposure X and the exposures m: EPV, VHM, k,
// each risk's Z_i = m_i / (m_i + k), its premium per unit of exposure and
// the exposure-weighted overall mean.
body::V act_buhlmann_straub(const body::V& X, const body::V& m);

}  // namespace qv::act
