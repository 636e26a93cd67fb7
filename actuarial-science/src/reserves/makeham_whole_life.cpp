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
  // At the highest ages with large B and c the survival probability
  // underflows to 0 at once: nothing is left to value or to charge for.
  require(0 < a_x, "these Makeham parameters leave no chance of surviving at age x: lower B, c or x");
  // By the attained age it may have underflowed too: the annuity there is 0
  // and the reserve is the sum insured.
  V a_xt = unwrap(makeham_integral(A, B, c, x + t, delta));

  V A_bar = 1.0 - (delta * a_x);
  V P = (S * A_bar) / a_x;
  V reserve = S * (1.0 - (a_xt / a_x));
  return finished({{"a_bar", a_x}, {"A_bar", A_bar}, {"P", P}, {"V", reserve}});
}

}  // namespace qv::act
