#pragma once
// The check of a claims matrix: one row per risk, one column per period.
#include "body/body.hpp"

namespace qv::act {

// Refuses a table of fewer than two rows or two columns, then the first
// entry, in row-major order, that is not a finite number. `name` names the
// table in the messages, article included ("the data"). Only the first row's
// length is read: the engine's matrix input makes every row that long.
void check_claims_matrix(const body::V& matrix, const body::V& name);

}  // namespace qv::act
