/*
 * Checks a list of amounts against matching times and an effective rate, then discounts each
 * amount by v^t. One procedure sums these into the present value and accumulates it to the largest
 * time. The other also weights the discounted amounts by t and t(t + 1) to give Macaulay and
 * modified duration and convexity.
 */
#include "interest/cash_flows.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

void require_one_time_per_amount(const V& amounts, const V& times) {
  V n_amounts = len(amounts);
  // Only the two lengths are compared; the elements are checked by the other helpers.
  require(n_amounts == len(times), "give one time for every amount");
}

// The first bad time ends the walk.
void require_times_in_range(const V& times) {
  for (V t : iterate(times)) {
    bool ok = finite(t) && 0 <= t && t <= 200;
    require(ok, "every time must lie between 0 and 200 years");
  }
}

// Only the duration procedure calls this, so the present-value procedure accepts negative amounts.
void require_non_negative_amounts(const V& amounts) {
  for (V C : iterate(amounts)) {
    bool ok = finite(C) && 0 <= C;
    require(ok, "the cash flows must be zero or positive (liability or bond cash flows)");
  }
}

}  // namespace

V act_present_value_cash_flows(const V& amounts, const V& times, const V& i) {
  check_interest_rate(i);
  require_one_time_per_amount(amounts, times);
  require_times_in_range(times);

  V v = 1.0 / (1.0 + i);
  V PV = 0.0;
  // zip pairs each amount with the time at the same position.
  for (V flow : iterate(zip(amounts, times))) {
    auto [C, t] = unpack<2>(flow);
    PV += C * pow(v, t);
  }
  // Accumulated to the largest time, wherever it stands in the list.
  V t_max = max({times});
  // Amounts {100, 100} at times {1, 3} with i = 0.1: PV = 90.909 + 75.131 = 166.04, and AV_at_last
  // = 166.04 * 1.331 = 221.0.
  V AV_at_last = PV * pow(1.0 + i, t_max);
  return finished({{"PV", PV}, {"AV_at_last", AV_at_last}});
}

V act_duration_convexity(const V& amounts, const V& times, const V& i) {
  check_interest_rate(i);
  require_one_time_per_amount(amounts, times);
  require_non_negative_amounts(amounts);
  require_times_in_range(times);

  V v = 1.0 / (1.0 + i);
  V P = 0.0, S1 = 0.0, S2 = 0.0;
  for (V flow : iterate(zip(amounts, times))) {
    auto [C, t] = unpack<2>(flow);
    V pv = C * pow(v, t);
    P += pv;
    S1 += t * pv;
    S2 += (t * (t + 1.0)) * pv;
  }
  // If every amount is zero, P is 0; refusing that here keeps the divisions by P below from
  // dividing by zero.
  require(0 < P, "the present value must be positive");

  V macaulay = S1 / P;
  // Multiplying by v divides the Macaulay duration by 1 + i.
  V modified = macaulay * v;
  // Both discount factors of the second derivative are applied to the whole sum.
  V convexity = ((S2 * v) * v) / P;
  return finished({{"PV", P}, {"macaulay", macaulay}, {"modified", modified}, {"convexity", convexity}});
}

}  // namespace qv::act
