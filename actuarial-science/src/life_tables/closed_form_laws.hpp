#pragma once
// Bodies of the laws of mortality with closed forms: de Moivre's law and a
// constant force of mortality.
#include "body/body.hpp"

namespace qv::act {

// A lifetime uniform up to the limiting age omega.
body::V act_de_moivre_law(const body::V& omega, const body::V& x, const body::V& t);

// An exponential lifetime of force mu.
body::V act_constant_force_mortality(const body::V& mu, const body::V& t);

}  // namespace qv::act
