#pragma once
// The real Lambert W function: the w with w * exp(w) = x.
#include "base/result.hpp"

namespace qv {

// The principal branch (w >= -1, for x >= -1/e), or with `lower` the branch
// w <= -1 (for -1/e <= x < 0). A failure is a Value error: "LambertW of NaN",
// "LambertW below -1/e has no real value", "the lower branch of LambertW is
// real only for -1/e <= x < 0" or "LambertW did not converge".
Result<double> lambert_w(double x, bool lower);

}  // namespace qv
