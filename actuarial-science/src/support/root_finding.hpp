#pragma once
// Root of a one-argument runtime function by halving a bracketing interval.
#include "body/body.hpp"

namespace qv::act {

// Halves [lo, hi] at most `n` times (an int) while f changes sign across it
// and returns the midpoint of the last interval, or an end or midpoint where
// f is exactly 0. f is called at most n + 2 times. A bracket without a sign
// change is refused with "no root in the interval".
PyResult bisect_root(const body::V& f, const body::V& lo, const body::V& hi, const body::V& n);

}  // namespace qv::act
