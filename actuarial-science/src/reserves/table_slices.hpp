#pragma once
// The part of a life table that lies ahead of a policy at a duration.
#include "body/body.hpp"

namespace qv::act {

// q[start:], the table of the life at the attained age.
body::V table_from(const body::V& q, const body::V& start);
// q[start:stop], the same for the years left of a term ending at `stop`.
body::V table_between(const body::V& q, const body::V& start, const body::V& stop);

}  // namespace qv::act
