#pragma once
// The standard normal distribution on runtime values.
#include "body/body.hpp"

namespace qv::act {

// 0.5 * erfc(-x / sqrt(2.0)); no checks: an infinity gives 0.0 or 1.0, NaN gives NaN.
PyResult normal_cdf(const body::V& x);
// exp(((-0.5) * x) * x) / sqrt(2.0 * pi).
PyResult normal_density(const body::V& x);
// The inverse of normal_cdf: Acklam's approximation refined by three Halley
// steps. A p that is not a finite number strictly between 0 and 1 (a bool
// included) is refused with "a probability must lie strictly between 0 and 1".
PyResult normal_quantile(const body::V& p);
// z with P(-z <= Z <= z) = p, the quantile at (1 + p) / 2, taken without
// forming (1 + p) / 2 so that p near 0 or 1 keeps its digits. Refuses p as
// normal_quantile does.
PyResult normal_two_sided_quantile(const body::V& p);

}  // namespace qv::act
