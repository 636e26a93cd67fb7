#pragma once
// A life table given by its survivor numbers lx: entry j is the number alive
// at age x0 + j. The checks of such a table and the position of an age in it,
// shared by the procedures that read one.
#include "body/body.hpp"

namespace qv::act {

// Refuses a table of fewer than two ages, a negative or non-finite entry, an
// increase with age and a 0 before the last entry; with `complete`, also a
// table whose last entry is not 0.
void check_survivor_table(const body::V& lx, bool complete);

// The position k = x - x0 of age x in the checked table lx, refusing ages
// outside it, an age with nobody alive and spans `years` (a tuple of whole
// numbers) that step past the last listed age.
body::V age_index(const body::V& lx, const body::V& x0, const body::V& x, const body::V& years);

}  // namespace qv::act
