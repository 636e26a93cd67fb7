#include "reserves/net_premium_reserves.hpp"

#include "reserves/table_slices.hpp"
#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

V insurance(const V& q, const V& v, const V& n) { return unwrap(insurance_epv(q, v, n)); }
V annuity_due(const V& q, const V& v, const V& n) { return unwrap(annuity_due_epv(q, v, n)); }
// The endowment insurance: the term insurance, then the pure endowment.
V endowment_insurance(const V& q, const V& v, const V& n) {
  V term = insurance(q, v, n);
  V pure = unwrap(pure_endowment_factor(q, v, n));
  return term + pure;
}

// The sum insured and the duration, in the order every reserve checks them.
void check_sum_and_duration(const V& S, const V& t) {
  check_positive("the sum insured S", tuple({S}));
  check_whole_number("the policy duration t", t, 0);
}

// The checks the term and endowment reserves share: a table covering the
// term, then the rate, the sum insured and a duration within the term.
void check_term_policy(const V& q, const V& i, const V& n, const V& S, const V& t) {
  check_death_probabilities(q, V::boolean(false), n);
  check_interest_rate(i);
  check_sum_and_duration(S, t);
  require(t <= n, "the duration t must lie between 0 and n");
}

// At issue the equivalence principle makes the reserve nil. Worked out, the
// benefits and the premiums agree only to rounding and would leave a residue
// such as 1.4e-14 where the answer is exactly 0.
bool at_issue(const V& t) { return t == 0; }

}  // namespace

V act_reserve_whole_life(const V& q, const V& i, const V& S, const V& t) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_sum_and_duration(S, t);
  require(t < len(q), "the duration t must lie inside the table");

  V v = 1.0 / (1.0 + i);
  V a_x = annuity_due(q, v, len(q));
  V A_x = insurance(q, v, len(q));
  V P = (S * A_x) / a_x;

  V ahead = table_from(q, t);
  V A_t = insurance(ahead, v, len(ahead));
  V a_due_t = annuity_due(ahead, v, len(ahead));
  V reserve = 0.0;
  if (!at_issue(t)) {
    V benefits = S * A_t;
    V premiums = P * a_due_t;
    reserve = benefits - premiums;
  }
  return finished({{"V", reserve}, {"P", P}, {"A_t", A_t}, {"a_due_t", a_due_t}});
}

V act_reserve_term(const V& q, const V& i, const V& n, const V& S, const V& t) {
  check_term_policy(q, i, n, S, t);

  V v = 1.0 / (1.0 + i);
  V A1 = insurance(q, v, n);
  V benefit = S * A1;
  V P = benefit / annuity_due(q, v, n);
  // Nothing is left to pay or receive once the term has run out.
  if (t == n) return finished({{"V", 0.0}, {"P", P}});

  V reserve = 0.0;
  if (!at_issue(t)) {
    V ahead = table_between(q, t, n);
    V m = n - t;
    V benefits = S * insurance(ahead, v, m);
    V premiums = P * annuity_due(ahead, v, m);
    reserve = benefits - premiums;
  }
  return finished({{"V", reserve}, {"P", P}});
}

V act_reserve_endowment(const V& q, const V& i, const V& n, const V& S, const V& t) {
  check_term_policy(q, i, n, S, t);

  // At maturity the reserve is the sum insured then paid.
  if (t == n) {
    V v = 1.0 / (1.0 + i);
    V A = endowment_insurance(q, v, n);
    V P = (S * A) / annuity_due(q, v, n);
    return finished({{"V", S}, {"P", P}});
  }

  V v = 1.0 / (1.0 + i);
  V A = endowment_insurance(q, v, n);
  V benefit = S * A;
  V P = benefit / annuity_due(q, v, n);

  V reserve = 0.0;
  if (!at_issue(t)) {
    V ahead = table_between(q, t, n);
    V m = n - t;
    V A_t = endowment_insurance(ahead, v, m);
    V benefits = S * A_t;
    V a_t = annuity_due(ahead, v, m);
    V premiums = P * a_t;
    reserve = benefits - premiums;
  }
  return finished({{"V", reserve}, {"P", P}});
}

}  // namespace qv::act
