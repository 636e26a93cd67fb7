#include "life_insurance/continuous_benefits.hpp"

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

V act_continuous_insurance_udd(const V& q, const V& i) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);

  V v = 1.0 / (1.0 + i);
  V delta = log1p(i);
  V A = unwrap(insurance_epv(q, v, len(q)));
  // Under UDD the moment of death within its year is independent of the
  // year: A_bar = (i / delta) A; then delta a_bar + A_bar = 1.
  V A_bar = (i / delta) * A;
  V a_bar = (1.0 - A_bar) / delta;
  return finished({{"A_bar", A_bar}, {"A", A}, {"a_bar", a_bar}});
}

}  // namespace qv::act
