#include "life_insurance/life_annuities.hpp"

#include "life_insurance/variance_per_unit.hpp"
#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

void check_payment(const V& P) { check_positive("the annual payment P", tuple({P})); }

}  // namespace

V act_whole_life_annuity(const V& q, const V& i, const V& P) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_payment(P);

  V v = 1.0 / (1.0 + i);
  V years = len(q);
  V a_due = unwrap(annuity_due_epv(q, v, years));
  // ä = (1 - Z) / d with Z the present value of the insurance: the deviation
  // is that of the insurance over d.
  V A = unwrap(insurance_epv(q, v, years));
  V A2 = unwrap(insurance_epv(q, v * v, years));
  V d = i * v;
  V sd = (P * sqrt(variance_per_unit(A2, A, years))) / d;
  return finished({{"a_due", a_due}, {"a_imm", a_due - 1.0}, {"EPV", P * a_due}, {"sd", sd}});
}

V act_temporary_annuity(const V& q, const V& i, const V& n, const V& P) {
  check_death_probabilities(q, V::boolean(false), n);
  check_interest_rate(i);
  check_payment(P);

  V v = 1.0 / (1.0 + i);
  V a_due = unwrap(annuity_due_epv(q, v, n));
  // In arrears: no payment now, one at the end of year n on survival.
  V a_imm = (a_due - 1.0) + unwrap(pure_endowment_factor(q, v, n));
  return finished({{"a_due", a_due}, {"a_imm", a_imm}, {"EPV", P * a_due}});
}

}  // namespace qv::act
