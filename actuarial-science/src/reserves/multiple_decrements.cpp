#include "reserves/multiple_decrements.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_single_to_multiple_decrement(const V& q1s, const V& q2s) {
  check_fraction("q'(1)", q1s, V::boolean(true), V::boolean(true));
  check_fraction("q'(2)", q2s, V::boolean(true), V::boolean(true));

  // Each decrement is thinned by the other acting, on average, half a year.
  V q1 = q1s * (1.0 - q2s / 2.0);
  V q2 = q2s * (1.0 - q1s / 2.0);
  V q_total = q1 + q2;
  return finished({{"q1", q1}, {"q2", q2}, {"q_total", q_total}});
}

V act_multiple_decrement_to_single(const V& q1, const V& q2) {
  // One message for both inputs, a value that is not finite included.
  require(finite(q1) && finite(q2) && 0 < q1 && 0 < q2, "both decrement probabilities must be positive");
  V q_total = q1 + q2;
  require(q_total < 1, "the total decrement probability must lie below 1");

  V p_total = 1.0 - q_total;
  V q1_single = 1.0 - pow(p_total, q1 / q_total);
  V q2_single = 1.0 - pow(p_total, q2 / q_total);
  return finished({{"q1_single", q1_single}, {"q2_single", q2_single}, {"q_total", q_total}});
}

}  // namespace qv::act
