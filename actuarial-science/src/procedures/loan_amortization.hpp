#pragma once
// Body of the level-payment loan schedule.
#include "procedures/procedure_body.hpp"

namespace qv::act {

// Inputs (L, i, n, t): {R, interest_t, principal_t, balance_t, total_interest}.
PyResult act_loan_amortization(const PyVec& inputs);

}  // namespace qv::act
