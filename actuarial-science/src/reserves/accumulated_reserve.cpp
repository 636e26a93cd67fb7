/*
 * Validates a table of death probabilities q, a rate and a policy, then values the pure endowment,
 * the annuity-due and the insurance over the first t years. The reserve is the premiums less the
 * cost of insurance, divided by tEx.
 */
#include "reserves/accumulated_reserve.hpp"

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

V act_retrospective_reserve(const V& q, const V& i, const V& S, const V& P, const V& t) {
  check_death_probabilities(q, V::boolean(false), V());
  check_interest_rate(i);
  check_positive("the sum insured S and the premium P", tuple({S, P}));
  check_whole_number("the policy duration t", t, 1);
  // All three expectations run over the first t years, so q needs at least t entries.
  require(t <= len(q), "the table must cover the first t years");

  V v = 1.0 / (1.0 + i);
  V tEx = unwrap(pure_endowment_factor(q, v, t));
  // tEx is the divisor; a table in which everyone dies within t years makes it 0.
  require(0 < tEx, "nobody survives t years in the table");
  V a_due = unwrap(annuity_due_epv(q, v, t));
  V A1 = unwrap(insurance_epv(q, v, t));

  // Not bounded below: premiums short of the cost of insurance leave a debt.
  V premiums = P * a_due;
  V cost = S * A1;
  V reserve = (premiums - cost) / tEx;
  return finished({{"V", reserve}, {"tEx", tEx}});
}

}  // namespace qv::act
