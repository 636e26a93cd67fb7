#pragma once
// Bodies of the expectations of life read off a table of survivor numbers.
#include "body/body.hpp"

namespace qv::act {

// The curtate expectation of life at age x in a closed table, and the
// complete one under a uniform distribution of deaths.
body::V act_life_expectancy(const body::V& lx, const body::V& x0, const body::V& x);

// The same two expectations limited to the next n years.
body::V act_temporary_expectation(const body::V& lx, const body::V& x0, const body::V& x, const body::V& n);

}  // namespace qv::act
