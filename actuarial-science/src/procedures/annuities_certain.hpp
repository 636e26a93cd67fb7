#pragma once
// Bodies of the annuities-certain: payments of 1 a year for n years (level,
// increasing or decreasing) or forever, at an annual effective rate i.
#include "procedures/procedure_body.hpp"
#include "py/body.hpp"

namespace qv::act {

// Inputs (n, i): {a_n, a_due, s_n, s_due, a_cont}.
PyResult act_annuity_certain(const PyVec& inputs);

// Inputs (n, i): {Ia, Ia_due, Da, Da_due}.
PyResult act_increasing_decreasing_annuity(const PyVec& inputs);

// Inputs (i): {a_inf, a_due_inf, a_cont_inf}.
PyResult act_perpetuity(const PyVec& inputs);

// The tuple (v, a_n, a_due, s_n, s_due) of n yearly payments at the rate i
// (n an int, 0 < i < 1).
PyResult annuity_certain_values(const body::V& n, const body::V& i);

}  // namespace qv::act
