#include "reserves/makeham_whole_life.hpp"

#include "support/body_idiom.hpp"
#include "support/makeham_numerics.hpp"

namespace qv::act {

using namespace qv::body;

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
  V P = (S * A_bar) / a_x;
  V reserve = S * (1.0 - (a_xt / a_x));
  return finished({{"a_bar", a_x}, {"A_bar", A_bar}, {"P", P}, {"V", reserve}});
}

}  // namespace qv::act
