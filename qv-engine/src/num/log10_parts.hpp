#pragma once
// The decimal logarithm that the math module and the engine's digit counts
// share.

namespace qv {

// Decimal logarithm from the binary exponent and the natural log of the
// mantissa; 0 gives -inf, a negative x NaN.
double log10_parts(double x);

}  // namespace qv
