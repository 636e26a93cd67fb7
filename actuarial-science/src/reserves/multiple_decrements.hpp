#pragma once
// Bodies of the conversions between the two descriptions of a one-year
// double decrement model, decrements uniform within the year.
#include "body/body.hpp"

namespace qv::act {

// q(1), q(2) and q(tau) from the associated single decrement probabilities,
// each decrement uniform in its own single decrement table.
body::V act_single_to_multiple_decrement(const body::V& q1s, const body::V& q2s);

// q'(1), q'(2) and q(tau) from the double decrement probabilities, the
// decrements uniform in the multiple decrement table.
body::V act_multiple_decrement_to_single(const body::V& q1, const body::V& q2);

}  // namespace qv::act
