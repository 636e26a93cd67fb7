#include "life_insurance/mthly_annuities.hpp"

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// m as a whole number from 1 to 365.
void check_payments_per_year(const V& m) {
  check_whole_number("the number of payments per year m", m, 1);
  require(m <= 365, "m must be at most 365");
}

// A series stops once its next term is this small beside its sum; delta is
// at most ln 2, so some twenty terms reach it.
constexpr double kNegligible = 1e-18;
constexpr int kMostTerms = 60;

struct UddFactors {
  V alpha;
  V beta;
};

// alpha(m) = i d / (i(m) d(m)) and beta(m) = (i - i(m)) / (i(m) d(m)).
//
// Written with (1 + i)^(1/m) - 1 these lose to cancellation the digits of
// the per-period rate that do not fit beside 1, and beta, whose numerator is
// of the order of i^2, loses twice as many: at i = 1e-8 it comes out -8.27
// for 0.458, and below about m times the double epsilon i(m) is 0 and the
// quotient fails. Here each rate is a power series in delta = ln(1 + i),
// scaled by a power of delta so that every sum is near 1 and nothing is
// taken from anything of its size:
//   i/delta     = sum_k delta^(k-1)/k!            d/delta    the same, alternating
//   i(m)/delta  = sum_k delta^(k-1)/(k! m^(k-1))  d(m)/delta the same, alternating
//   (i - i(m))/delta^2 = sum_k delta^(k-1)/(k+1)! (1 - m^-k)
// all for k >= 1. With m = 1, i(m) = i and d(m) = d term by term, so alpha
// is exactly 1 and beta exactly 0.
UddFactors udd_factors(const V& i, const V& m) {
  V delta = log1p(i);
  V term = 1.0;     // delta^(k-1) / k!
  V m_power = 1.0;  // m^(k-1)
  V sign = 1.0;     // (-1)^(k-1)
  V i_sum = 0.0, d_sum = 0.0, i_m_sum = 0.0, d_m_sum = 0.0, gap_sum = 0.0;
  for (int k = 1; k <= kMostTerms; ++k) {
    i_sum += term;
    d_sum += sign * term;
    i_m_sum += term / m_power;
    d_m_sum += (sign * term) / m_power;
    gap_sum += (term / (k + 1)) * (1.0 - 1.0 / (m_power * m));
    term = (term * delta) / (k + 1);
    m_power = m_power * m;
    sign = -sign;
    if (term < kNegligible * i_sum) break;
  }
  V rates = i_m_sum * d_m_sum;
  return {(i_sum * d_sum) / rates, gap_sum / rates};
}

}  // namespace

V act_woolhouse_approximation(const V& a_due, const V& m, const V& i, const V& mu) {
  require(finite(a_due) && 1 <= a_due, "the annual annuity-due must be at least 1");
  check_payments_per_year(m);
  check_interest_rate(i);
  require(finite(mu) && 0 <= mu && mu < 5, "the force of mortality must lie between 0 and 5");

  V a_m2 = a_due - ((m - 1.0) / (2.0 * m));
  V w = ((m * m) - 1.0) / ((12.0 * m) * m);
  V delta = log1p(i);
  V a_m3 = a_m2 - (w * (delta + mu));
  return finished({{"a_m3", a_m3}, {"a_m2", a_m2}});
}

V act_mthly_annuity_udd(const V& q, const V& i, const V& m) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  check_payments_per_year(m);

  V v = 1.0 / (1.0 + i);
  UddFactors factors = udd_factors(i, m);
  V a_due = unwrap(annuity_due_epv(q, v, len(q)));
  V a_m = factors.alpha * a_due - factors.beta;
  return finished({{"a_m", a_m}, {"alpha", factors.alpha}, {"beta", factors.beta}, {"a_due", a_due}});
}

}  // namespace qv::act
