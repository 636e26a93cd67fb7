/*
 * Values the fully discrete whole life, term and endowment insurances. Each body checks its
 * inputs, takes the first moment at v and the second at v * v over the years the benefit covers,
 * and reports S times the first as the EPV. The deviation comes from variance_per_unit, which
 * gives 0 when the two moments differ only by rounding, and is then scaled by S.
 */
#include "life_insurance/discrete_insurance.hpp"

#include "life_insurance/variance_per_unit.hpp"
#include "life_insurance/sum_insured_check.hpp"
#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

V whole_life() { return V::boolean(true); }
V term_table() { return V::boolean(false); }

// S times the standard deviation of the present value of a unit benefit.
V deviation(const V& S, const V& second, const V& first, const V& years) {
  // The variance per unit is never negative, so the square root always exists, and S scales the
  // deviation linearly.
  return S * sqrt(variance_per_unit(second, first, years));
}

}  // namespace

V act_whole_life_insurance(const V& q, const V& i, const V& S) {
  check_death_probabilities(q, whole_life(), V());
  check_interest_rate(i);
  check_sum_insured(S);

  V v = 1.0 / (1.0 + i);
  V years = len(q);
  V A = unwrap(insurance_epv(q, v, years));
  V A2 = unwrap(insurance_epv(q, v * v, years));
  return finished({{"A", A}, {"A2", A2}, {"EPV", S * A}, {"sd", deviation(S, A2, A, years)}});
}

V act_term_insurance(const V& q, const V& i, const V& n, const V& S) {
  check_death_probabilities(q, term_table(), n);
  check_interest_rate(i);
  check_sum_insured(S);

  V v = 1.0 / (1.0 + i);
  // Entries past the term are checked but not used.
  V A1 = unwrap(insurance_epv(q, v, n));
  V A1_2 = unwrap(insurance_epv(q, v * v, n));
  return finished({{"A1", A1}, {"A1_2", A1_2}, {"EPV", S * A1}, {"sd", deviation(S, A1_2, A1, n)}});
}

V act_endowment_insurance(const V& q, const V& i, const V& n, const V& S) {
  check_death_probabilities(q, term_table(), n);
  check_interest_rate(i);
  check_sum_insured(S);

  V v = 1.0 / (1.0 + i);
  V A1 = unwrap(insurance_epv(q, v, n));
  V nEx = unwrap(pure_endowment_factor(q, v, n));
  // The second moment holds the pure endowment at v^(2n) too.
  V A2 = unwrap(insurance_epv(q, v * v, n)) + unwrap(pure_endowment_factor(q, v * v, n));
  // The first moment adds the term benefit and the pure endowment, since one life receives either
  // the death payment or the survival payment, never both.
  V A = A1 + nEx;
  return finished({{"A", A},
                   {"A1", A1},
                   {"nEx", nEx},
                   {"A2", A2},
                   {"EPV", S * A},
                   {"sd", deviation(S, A2, A, n)}});
}

}  // namespace qv::act
