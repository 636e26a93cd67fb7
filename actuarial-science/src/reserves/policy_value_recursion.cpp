#include "reserves/policy_value_recursion.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_policy_value_recursion(const V& V_, const V& P, const V& e, const V& i, const V& q, const V& S,
                             const V& E) {
  // The start value, premium and expense may take any sign.
  check_all_finite(tuple({V_, P, e}));
  check_interest_rate(i);
  require(finite(q) && 0 <= q && q < 1, "q must lie between 0 and 1 (below 1)");
  check_positive("the sum insured S", tuple({S}));
  check_non_negative("the settlement expense E", tuple({E}));

  // The fund at the end of the year pays the expected claims; the survivors
  // share what is left. Not clamped: it may come out negative.
  V fund = (V_ + P) - e;
  V accumulated = fund * (1.0 + i);
  V claims = q * (S + E);
  V survivors = 1.0 - q;
  V V_next = (accumulated - claims) / survivors;
  return finished({{"V_next", V_next}});
}

}  // namespace qv::act
