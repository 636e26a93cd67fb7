#pragma once
// Division by a quantity built from the development factors of a triangle.
#include "body/body.hpp"

namespace qv::act {

// a / b as the runtime divides, b being a factor of the checked triangle T or
// a product with one (its square, a cumulative factor, a projected amount).
// Built from positive amounts, b is positive in exact arithmetic; it is 0
// only when the doubles lost it, which is a property of the inputs, not an
// engine fault. The refusal says how: a column of amounts whose sum is too
// large to represent makes its factor 0; otherwise the value underflowed.
body::V development_quotient(const body::V& a, const body::V& b, const body::V& T);

}  // namespace qv::act
