#include "reserves/makeham_whole_life.hpp"

#include "support/body_idiom.hpp"
#include "support/makeham_numerics.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// Below this 1 - delta a_x has lost more than four of its digits, and the
// last of the twelve it shows are rounding (1e-10 off at 1e-5).
constexpr double kCancelledInsurance = 1e-4;

}  // namespace

V act_makeham_continuous_whole_life(const V& A, const V& B, const V& c, const V& x, const V& i, const V& S,
                                    const V& t) {
  unwrap(check_makeham_parameters(A, B, c, x, t));
  check_interest_rate(i);
  check_positive("the sum insured S", tuple({S}));

  V delta = log1p(i);
  V a_x = unwrap(makeham_integral(A, B, c, x, delta));
  // The integral follows even a survival probability that collapses within
  // 1e-20 years, the fastest the checks let through, so a_x is positive; an
  // annuity of 0 would leave nothing to value or to charge for.
  require(0 < a_x, "these Makeham parameters leave no chance of surviving at age x: lower B, c or x");
  // At an attained age of up to 220 the annuity may be as small as 1e-38.
  V a_xt = unwrap(makeham_integral(A, B, c, x + t, delta));

  V A_bar = 1.0 - (delta * a_x);
  // With very light mortality delta a_x is within rounding of 1 and the
  // difference keeps few of its digits: integrate the insurance itself.
  if (number_or_nan(A_bar) < kCancelledInsurance) A_bar = unwrap(makeham_insurance_integral(A, B, c, x, delta));
  V P = (S * A_bar) / a_x;
  V reserve = S * (1.0 - (a_xt / a_x));
  return finished({{"a_bar", a_x}, {"A_bar", A_bar}, {"P", P}, {"V", reserve}});
}

}  // namespace qv::act
