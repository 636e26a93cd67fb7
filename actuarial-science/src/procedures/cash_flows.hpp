#pragma once
// Bodies of the procedures on a list of cash flows, each amount paid at its
// own time in years. Both take (amounts, times, i): two lists of numbers and
// an annual effective rate.
#include "procedures/procedure_body.hpp"

namespace qv::act {

// PV at time 0 and its accumulation to the largest time: {PV, AV_at_last}.
PyResult act_present_value_cash_flows(const PyVec& inputs);

// Interest-rate sensitivity of non-negative flows:
// {PV, macaulay, modified, convexity}.
PyResult act_duration_convexity(const PyVec& inputs);

}  // namespace qv::act
