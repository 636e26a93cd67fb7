#pragma once
// Bodies of the procedures on a list of cash flows, each amount paid at its
// own time in years, at an annual effective rate i.
#include "body/body.hpp"

namespace qv::act {

// The present value at time 0 and its accumulation to the largest time.
body::V act_present_value_cash_flows(const body::V& amounts, const body::V& times, const body::V& i);

// Interest-rate sensitivity of non-negative flows: present value, Macaulay
// and modified duration, convexity.
body::V act_duration_convexity(const body::V& amounts, const body::V& times, const body::V& i);

}  // namespace qv::act
