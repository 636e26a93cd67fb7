#pragma once
// Bodies of the compound-interest procedures: accumulation of one amount and
// the conversions between effective, nominal and continuous rates.
#include "procedures/procedure_body.hpp"

namespace qv::act {

// Inputs (P, i, t): {AV, PV, factor}.
PyResult act_accumulated_value(const PyVec& inputs);

// Inputs (delta): {i, d, v}.
PyResult act_force_of_interest(const PyVec& inputs);

// Inputs (i, m): {d, v, delta, i_m, d_m}.
PyResult act_interest_rate_conversion(const PyVec& inputs);

// Inputs (rate, m, kind), kind "interest" or "discount": {i, d, delta, v}.
PyResult act_nominal_to_effective_rate(const PyVec& inputs);

}  // namespace qv::act
