/*
 * Values whole life benefits that begin after u whole years. Both bodies run the same checks, take
 * the survival probabilities from q, and sum the table's years from k = u to its close. The
 * insurance discounts each death to the end of its year; the annuity discounts each payment to the
 * start of its year.
 */
#include "life_insurance/deferred_benefits.hpp"

#include <cstdint>

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The checks both bodies make, the benefit named as the body names it.
void check_deferred(const V& q, const V& i, const V& u, const V& benefit_name, const V& benefit) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_positive(benefit_name, tuple({benefit}));
  check_whole_number("the deferment u", u, 0);
  // With u below the table's length, each sum has at least one year and s[u] lies within the list.
  require(u < len(q), "the deferment must end before the table closes");
}

}  // namespace

V act_deferred_insurance(const V& q, const V& i, const V& u, const V& S) {
  check_deferred(q, i, u, "the sum insured S", S);

  V v = 1.0 / (1.0 + i);
  V s = unwrap(survival_list(q));
  V uA = 0.0;
  const std::int64_t last = to_i64(len(q));
  for (std::int64_t k = to_i64(u); k < last; ++k) uA += (pow(v, V(k) + 1) * s[k]) * q[k];
  V uEx = pow(v, u) * s[u];
  return finished({{"uA", uA}, {"EPV", S * uA}, {"uEx", uEx}});
}

V act_deferred_annuity(const V& q, const V& i, const V& u, const V& P) {
  check_deferred(q, i, u, "the annual payment P", P);

  V v = 1.0 / (1.0 + i);
  V s = unwrap(survival_list(q));
  V ua_due = 0.0;
  const std::int64_t last = to_i64(len(q));
  for (std::int64_t k = to_i64(u); k < last; ++k) ua_due += pow(v, V(k)) * s[k];
  return finished({{"ua_due", ua_due}, {"EPV", P * ua_due}});
}

}  // namespace qv::act
