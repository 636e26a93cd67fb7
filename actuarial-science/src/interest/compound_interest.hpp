#pragma once
// Bodies of the compound-interest procedures: accumulation of one amount and
// the conversions between effective, nominal and continuous rates.
#include "body/body.hpp"

namespace qv::act {

// The value of P after t years, its present value and the factor between.
body::V act_accumulated_value(const body::V& P, const body::V& i, const body::V& t);

// The effective rates and discount of a constant force of interest.
body::V act_force_of_interest(const body::V& delta);

// The rates equivalent to an effective annual rate, nominal ones
// convertible m times a year included.
body::V act_interest_rate_conversion(const body::V& i, const body::V& m);

// The effective annual rate of a nominal rate of the kind "interest" or
// "discount" convertible m times a year, with its equivalents.
body::V act_nominal_to_effective_rate(const body::V& rate, const body::V& m, const body::V& kind);

}  // namespace qv::act
