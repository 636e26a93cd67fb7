#pragma once
// Expected present values from a table q of one-year death probabilities,
// starting at the age of the life valued. `v` is the one-year discount (its
// square for a second moment); `n` the number of years, an int. Callers check
// the table against `n` first (check_death_probabilities).
#include "body/body.hpp"

namespace qv::act {

// [1.0, p0, p0 p1, ...]: the probabilities of surviving 0 .. len(q) years.
PyResult survival_list(const body::V& q);
// Sum over k < n of v^(k+1) kp[k] q[k]: the insurance paid at the end of the
// year of death (term n, or whole life with n = len(q)).
PyResult insurance_epv(const body::V& q, const body::V& v, const body::V& n);
// Sum over k < n of v^k kp[k]: the annuity-due.
PyResult annuity_due_epv(const body::V& q, const body::V& v, const body::V& n);
// v^n kp[n]: the pure endowment.
PyResult pure_endowment_factor(const body::V& q, const body::V& v, const body::V& n);

}  // namespace qv::act
