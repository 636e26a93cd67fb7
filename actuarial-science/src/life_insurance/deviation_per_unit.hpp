#pragma once
// The standard deviation of the present value of a unit benefit on one life,
// for the deviations of this topic.
#include "body/body.hpp"

namespace qv::act {

// A unit paid at the end of the year of death within the first `years` years
// of the table `q` and, for an endowment (`on_survival`), at the end of those
// years to a life that survives them; valued at the rate `i`.
struct UnitBenefit {
  body::V q;
  body::V i;
  body::V years;
  bool on_survival;
};

// sqrt(second - first * first), the moments being those of the benefit's
// present value at v and at v * v. Where the rounding error of the two
// moments could reach the ninth digit of that difference (a variance small
// beside the moments, as when one payment all but certainly falls), the
// deviation is taken from the benefit's payments instead,
// measured from the likeliest one: exactly 0.0 for a payment certain in
// amount and time, and every digit of a small deviation otherwise.
body::V deviation_per_unit(const body::V& second, const body::V& first, const UnitBenefit& benefit);

}  // namespace qv::act
