#include "life_insurance/deviation_per_unit.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;

// How far second - first * first, the moments summed over n years as the
// bodies sum them, can lie from the variance of the stated table and rate,
// in units of u * second (u the unit roundoff; first * first <= second):
//   4n  v = 1 / (1 + i) is off by 2u, moved through powers up to n;
//   n   v * v is off by u more, raised to powers up to n in the second moment;
//   6n  the survival probabilities are off by up to 2nu, in both moments;
//   3n  each moment sums up to n + 1 terms, and squaring doubles the first's;
//   14  each term's power (1 ulp) and two products, the square and the
//       difference.
// 14n + 14 in all; 16 per year leaves room for the terms of second order.
V rounding_bound(const V& second, const V& years) { return ((years + 1) * (16.0 * kUnitRoundoff)) * second; }

// A difference that merely clears its rounding bound may still have lost
// most of its digits: when one payment all but certainly falls, second is
// of the order of its square while the variance is far smaller. The square
// root is kept only while the bound is under 2e-9 times the difference, so
// that the deviation, with half the variance's relative error, is right to
// 1e-9; below that the payments give it.
constexpr double kDifferencePerBound = 5e8;

// The time of the outcome in which nothing is paid.
constexpr std::int64_t kNoPayment = -1;

// One present value the benefit can take, v^time (0 when nothing is paid),
// with its probability.
struct Outcome {
  V probability;
  std::int64_t time;
};

std::vector<Outcome> outcomes_of(const UnitBenefit& benefit) {
  V kp = unwrap(survival_list(benefit.q));
  const std::int64_t years = to_i64(benefit.years);
  std::vector<Outcome> outcomes;
  for (std::int64_t k = 0; k < years; ++k) outcomes.push_back({kp[V(k)] * benefit.q[V(k)], k + 1});
  // A death in the last year is paid at the same time as the endowment.
  V survivors = kp[benefit.years];
  if (benefit.on_survival) {
    outcomes.back().probability += survivors;
  } else {
    outcomes.push_back({survivors, kNoPayment});
  }
  return outcomes;
}

std::size_t likeliest(const std::vector<Outcome>& outcomes) {
  std::size_t best = 0;
  for (std::size_t j = 1; j < outcomes.size(); ++j) {
    if (outcomes[best].probability < outcomes[j].probability) best = j;
  }
  return best;
}

// v^time - v^reference with v^t = exp(-t delta), delta = log1p(i): through
// expm1 two near values keep every digit of their difference.
V value_gap(std::int64_t time, std::int64_t reference, const V& delta) {
  auto value = [&](std::int64_t t) { return t == kNoPayment ? V(0.0) : exp(-(V(t) * delta)); };
  if (time == kNoPayment || reference == kNoPayment) return value(time) - value(reference);
  return value(reference) * expm1(-(V(time - reference) * delta));
}

// The deviation of the present value from the gaps between its outcomes and
// the likeliest one. With w the probability off the likeliest outcome, g the
// widest gap, and the probabilities off it taken over w and the gaps over g:
//   variance = g^2 w (E'[gap^2] - w E'[gap]^2),
// where E' sums over the outcomes off the likeliest and divides by the total
// probability. The likeliest outcome holds at least as much probability as
// any other, so the difference cancels little, and the scaling keeps a
// variance below the double range from underflowing before its square root.
V centred_deviation(const UnitBenefit& benefit) {
  const std::vector<Outcome> outcomes = outcomes_of(benefit);
  const std::size_t reference = likeliest(outcomes);
  V delta = log1p(benefit.i);
  V total = 0.0, off = 0.0, widest = 0.0;
  std::vector<V> gaps(outcomes.size(), V(0.0));
  for (std::size_t j = 0; j < outcomes.size(); ++j) {
    const V& p = outcomes[j].probability;
    total += p;
    if (j == reference || !(0 < p)) continue;
    off += p;
    gaps[j] = value_gap(outcomes[j].time, outcomes[reference].time, delta);
    widest = max({widest, abs(gaps[j])});
  }
  // Certain in amount and time. (A gap too small for any double is lost too.)
  if (!(0 < off) || !(0 < widest)) return 0.0;
  V mean = 0.0, square = 0.0;
  for (std::size_t j = 0; j < outcomes.size(); ++j) {
    const V& p = outcomes[j].probability;
    if (j == reference || !(0 < p)) continue;
    V share = p / off;
    V gap = gaps[j] / widest;
    mean += share * gap;
    square += (share * gap) * gap;
  }
  mean = mean / total;
  square = square / total;
  V spread = max({square - (off * mean) * mean, 0.0});
  return widest * (sqrt(off) * sqrt(spread));
}

}  // namespace

V deviation_per_unit(const V& second, const V& first, const UnitBenefit& benefit) {
  V difference = second - first * first;
  if (rounding_bound(second, benefit.years) * kDifferencePerBound < difference) return sqrt(max({difference, 0.0}));
  return centred_deviation(benefit);
}

}  // namespace qv::act
