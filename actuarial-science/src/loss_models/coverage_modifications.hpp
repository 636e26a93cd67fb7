#pragma once
// A deductible d, a policy limit u, coinsurance c and uniform inflation r on
// one loss: the payment for a known loss, the shared expected payments and
// the procedures that hand a severity law to them.
#include "body/body.hpp"

namespace qv::act {

// The finished outputs "per_loss", "per_payment" and "max_payment" for the
// severity law (name, a, b) of the loss before inflation.
PyResult coverage_modifications(const body::V& name, const body::V& a, const body::V& b, const body::V& d,
                                const body::V& u, const body::V& c, const body::V& r);

body::V act_exponential_coverage_modifications(const body::V& theta, const body::V& d, const body::V& u,
                                               const body::V& c, const body::V& r);
body::V act_pareto_coverage_modifications(const body::V& alpha, const body::V& theta, const body::V& d,
                                          const body::V& u, const body::V& c, const body::V& r);

// The insurer's payment c (min(x, u) - d)+ for one loss x, and what the
// insured keeps.
body::V act_single_loss_payment(const body::V& x, const body::V& d, const body::V& u, const body::V& c);

}  // namespace qv::act
