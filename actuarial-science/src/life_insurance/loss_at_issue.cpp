#include "life_insurance/loss_at_issue.hpp"

#include <cstdint>

#include "life_insurance/variance_per_unit.hpp"
#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

V act_loss_at_issue(const V& q, const V& i, const V& S, const V& P) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_positive("the sum insured S and the premium P", tuple({S, P}));

  V v = 1.0 / (1.0 + i);
  V d = i * v;
  V years = len(q);
  V A = unwrap(insurance_epv(q, v, years));
  V A2 = unwrap(insurance_epv(q, v * v, years));
  V a_due = unwrap(annuity_due_epv(q, v, years));
  V kp = unwrap(survival_list(q));

  // Every K is tested on its own: the loss falls as K grows, but nothing
  // here relies on it.
  V prob = 0.0;
  const std::int64_t last = to_i64(years);
  for (std::int64_t K = 0; K < last; ++K) {
    V discount = pow(v, V(K) + 1);
    V loss = S * discount - (P * (1.0 - discount)) / d;
    if (0 < loss) prob += kp[K] * q[K];
  }
  V mean = S * A - P * a_due;
  // L0 = (S + P/d) v^(K+1) - P/d: the deviation of v^(K+1), scaled.
  V sd = (S + P / d) * sqrt(variance_per_unit(A2, A, years));
  return finished({{"mean", mean}, {"sd", sd}, {"prob_loss", prob}});
}

}  // namespace qv::act
