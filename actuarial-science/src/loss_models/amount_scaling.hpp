#pragma once
// Amounts moved by an exact power of two. Expected payments are linear in the
// amounts of a loss law, so a payment formed on scaled amounts and scaled
// back is the same payment; the scaling changes no rounding, except that no
// step falls out of the doubles on the way.
#include "body/body.hpp"

namespace qv::act {

// Whether x lies below the normal doubles in magnitude (0 or subnormal), where
// it has lost digits or all of them.
bool below_normal(const body::V& x);

// x * 2^exponent, in steps that each stay an exact power of two.
body::V times_power_of_two(const body::V& x, int exponent);

// The exponent e that brings x * 2^e into [2^(power - 1), 2^power).
int exponent_to(double x, int power);

// The power of two in the middle of the double range, where an amount leaves
// room on both sides for the payments formed from it.
inline constexpr int kMiddlePower = 512;

}  // namespace qv::act
