#pragma once
// x ** 2 for the estimators of this topic.
#include "body/body.hpp"

namespace qv::act {

// x ** 2 with the whole number 2 as exponent. A finite x above the square
// root of the largest double would make the power overflow, which is a
// property of the inputs: it is refused with the message of a result too
// large to represent, as an infinite output is, not left as an engine fault.
body::V bounded_square(const body::V& x);

}  // namespace qv::act
