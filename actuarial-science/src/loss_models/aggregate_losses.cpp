#include "loss_models/aggregate_losses.hpp"

#include <limits>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// lam E[X^3] / var^1.5 as written while every term stays well inside the
// double range. Otherwise var^1.5 would overflow (var above about 3e205) or
// become 0.0 (var below about 2e-216) although the skewness itself may be an
// ordinary number: then it is taken on the log scale,
//   E[X^3] / (E[X^2]^1.5 lam^0.5),
// and a skewness beyond the double range comes out infinite, which the
// engine refuses as too large to represent.
V compound_poisson_skewness(const V& lam, const V& m2, const V& m3, const V& var) {
  V third = lam * m3;
  const bool in_range = finite(third) && V(1e-290) <= third && V(1e-200) <= var && var <= V(1e200);
  if (in_range) return third / pow(var, 1.5);
  V log_skew = log(m3) - 1.5 * log(m2);
  log_skew = log_skew - 0.5 * log(lam);
  // exp overflows just above log(DBL_MAX) = 709.7827...
  if (V(709.78) < log_skew) return std::numeric_limits<double>::infinity();
  return exp(log_skew);
}

}  // namespace

V act_normal_approximation_aggregate(const V& mean, const V& var, const V& s) {
  check_all_finite(tuple({mean, s}));
  check_positive("the variance", tuple({var}));

  V z = (s - mean) / sqrt(var);
  // The upper tail from erfc, not 1 - Phi: it keeps its digits far out.
  V prob_exceed = 0.5 * erfc(z / sqrt(2.0));
  return finished({{"prob_exceed", prob_exceed}, {"z", z}});
}

V act_individual_risk_model(const V& q, const V& b) {
  require(len(q) == len(b), "give one benefit for every probability");
  require(len(q) <= 200, "at most 200 policies");

  V mean = 0.0;
  V var = 0.0;
  V prob_no_claim = 1.0;
  // Each policy is checked, then added, before the next is looked at.
  for (V pair : iterate(zip(q, b))) {
    auto [q_i, b_i] = unpack<2>(pair);
    require(finite(q_i) && 0 <= q_i && q_i <= 1, "every claim probability must lie between 0 and 1");
    require(finite(b_i) && 0 < b_i, "every benefit must be positive");
    mean += q_i * b_i;
    var += ((q_i * (1.0 - q_i)) * b_i) * b_i;
    prob_no_claim = prob_no_claim * (1.0 - q_i);
  }
  return finished({{"mean", mean}, {"var", var}, {"prob_no_claim", prob_no_claim}});
}

V act_compound_poisson_moments(const V& lam, const V& m1, const V& m2, const V& m3) {
  require(finite(lam) && 0 < lam, "lambda must be positive");
  require(finite(m1) && finite(m2) && finite(m3) && 0 < m1 && 0 < m2 && 0 < m3,
          "the severity moments must be positive");
  require((m1 * m1) * (1 - V(1e-12)) <= m2, "the second moment cannot be below the squared mean");

  V var = lam * m2;
  V mean = lam * m1;
  V skew = compound_poisson_skewness(lam, m2, m3, var);
  return finished({{"mean", mean}, {"var", var}, {"skew", skew}});
}

V act_compound_distribution_moments(const V& EN, const V& VarN, const V& EX, const V& VarX) {
  check_non_negative("the moments", tuple({EN, VarN, VarX}));
  check_all_finite(tuple({EX}));

  V ES = EN * EX;
  V VarS = EN * VarX + (VarN * EX) * EX;
  return finished({{"ES", ES}, {"VarS", VarS}});
}

}  // namespace qv::act
