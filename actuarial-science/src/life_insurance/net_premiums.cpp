#include "life_insurance/net_premiums.hpp"

#include "life_insurance/sum_insured_check.hpp"
#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// S times the benefit over the annuity of the premiums; the annuity is at
// least 1 (its first payment is certain), so the quotient always exists.
V premium(const V& S, const V& benefit, const V& annuity) { return (S * benefit) / annuity; }

}  // namespace

V act_net_premium_whole_life(const V& q, const V& i, const V& S) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_sum_insured(S);

  V v = 1.0 / (1.0 + i);
  V A = unwrap(insurance_epv(q, v, len(q)));
  V a_due = unwrap(annuity_due_epv(q, v, len(q)));
  return finished({{"P", premium(S, A, a_due)}, {"A", A}, {"a_due", a_due}});
}

V act_net_premium_term(const V& q, const V& i, const V& n, const V& S) {
  check_death_probabilities(q, V::boolean(false), n);
  check_interest_rate(i);
  check_sum_insured(S);

  V v = 1.0 / (1.0 + i);
  V A1 = unwrap(insurance_epv(q, v, n));
  V a_due = unwrap(annuity_due_epv(q, v, n));
  return finished({{"P", premium(S, A1, a_due)}, {"A1", A1}, {"a_due", a_due}});
}

V act_net_premium_limited_pay(const V& q, const V& i, const V& h, const V& S) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_sum_insured(S);
  check_whole_number("the premium paying period h", h, 1);
  require(h <= len(q), "the premium paying period cannot outlast the table");

  V v = 1.0 / (1.0 + i);
  // The benefit is for the whole of life, the premiums for h years.
  V A = unwrap(insurance_epv(q, v, len(q)));
  V a_due_h = unwrap(annuity_due_epv(q, v, h));
  return finished({{"P", premium(S, A, a_due_h)}, {"A", A}, {"a_due_h", a_due_h}});
}

V act_net_premium_endowment(const V& q, const V& i, const V& n, const V& S) {
  check_death_probabilities(q, V::boolean(false), n);
  check_interest_rate(i);
  check_sum_insured(S);

  V v = 1.0 / (1.0 + i);
  V A1 = unwrap(insurance_epv(q, v, n));
  V nEx = unwrap(pure_endowment_factor(q, v, n));
  V A = A1 + nEx;
  V a_due = unwrap(annuity_due_epv(q, v, n));
  return finished({{"P", premium(S, A, a_due)}, {"A", A}, {"a_due", a_due}});
}

}  // namespace qv::act
