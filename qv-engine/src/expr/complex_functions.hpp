#pragma once
// Elementary functions of a complex argument. A real argument inside the
// real function's domain takes the real function directly, so real results
// carry an imaginary part of exactly zero.
#include "expr/complex_value.hpp"

namespace qv {

ComplexValue complex_exp(ComplexValue z);
// Principal branch; log 0 is -infinity.
ComplexValue complex_log(ComplexValue z);
ComplexValue complex_sin(ComplexValue z);
ComplexValue complex_cos(ComplexValue z);
ComplexValue complex_asin(ComplexValue z);
ComplexValue complex_acos(ComplexValue z);
// Principal value of z^w. A real base with a whole exponent, or a positive
// base, stays real; 0 to a non-positive power is +infinity (real exponent)
// or NaN (complex exponent).
ComplexValue complex_pow(ComplexValue z, ComplexValue w);

// The product rule of evaluation: two real factors multiply as reals.
ComplexValue complex_mul(ComplexValue p, ComplexValue f);

}  // namespace qv
