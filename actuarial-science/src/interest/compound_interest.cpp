#include "interest/compound_interest.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The closed forms take 1 from a number near 1 ((1+i)^(1/m) - 1, e^delta - 1)
// and so keep only the digits of the per-period rate that fit beside the 1:
// below 1e-4, fewer than the twelve the outputs show. There the rates are
// rebuilt from log1p and expm1; the documented figures all lie above.
constexpr double kSmallPeriodRate = 1e-4;

constexpr const char* kPeriodsName = "the number of conversion periods per year m";

// m as a whole number from 1 to 365.
void require_periods(const V& m) {
  check_whole_number(kPeriodsName, m, 1);
  require(m <= 365, "m must be at most 365");
}

}  // namespace

V act_accumulated_value(const V& P, const V& i, const V& t) {
  check_all_finite(tuple({P}));
  check_interest_rate(i);
  require(finite(t) && 0 <= t && t <= 200, "the time t must lie between 0 and 200 years");

  V factor = pow(1.0 + i, t);
  V AV = P * factor;
  V PV = P / factor;
  return finished({{"AV", AV}, {"PV", PV}, {"factor", factor}});
}

V act_force_of_interest(const V& delta) {
  require(finite(delta) && 0 < delta && delta < 1, "the force of interest must lie between 0 and 1");

  bool small = delta < kSmallPeriodRate;
  V i = small ? expm1(delta) : exp(delta) - 1.0;
  V d = small ? -expm1(-delta) : 1.0 - exp(-delta);
  V v = exp(-delta);
  return finished({{"i", i}, {"d", d}, {"v", v}});
}

V act_interest_rate_conversion(const V& i, const V& m) {
  check_interest_rate(i);
  require_periods(m);

  V v = 1.0 / (1.0 + i);
  // The effective rate per period, and the discount rate per period.
  V period_i = pow(1.0 + i, 1.0 / m) - 1.0;
  V period_d;
  if (period_i < kSmallPeriodRate) {
    V period_delta = log1p(i) / m;
    period_i = expm1(period_delta);
    period_d = -expm1(-period_delta);
  } else {
    period_d = 1.0 - pow(v, 1.0 / m);
  }
  V i_m = m * period_i;
  V d_m = m * period_d;
  V d = i * v;
  V delta = log1p(i);
  return finished({{"d", d}, {"v", v}, {"delta", delta}, {"i_m", i_m}, {"d_m", d_m}});
}

V act_nominal_to_effective_rate(const V& rate, const V& m, const V& kind) {
  require(contains(tuple({"interest", "discount"}), kind), "kind must be interest or discount");
  require_periods(m);
  require(finite(rate) && 0 < rate, "the nominal rate must be positive");

  V i;
  if (kind == "interest") {
    require(rate < 1, "the nominal rate must lie below 100%");
    V period = rate / m;
    i = period < kSmallPeriodRate ? expm1(m * log1p(period)) : pow(1.0 + period, m) - 1.0;
  } else {
    require(rate < 1, "the nominal discount rate must lie below 100%");
    V period = rate / m;
    i = period < kSmallPeriodRate ? expm1(-m * log1p(-period)) : pow(1.0 - period, -m) - 1.0;
  }
  V d = i / (1.0 + i);
  V delta = log1p(i);
  V v = 1.0 / (1.0 + i);
  return finished({{"i", i}, {"d", d}, {"delta", delta}, {"v", v}});
}

}  // namespace qv::act
