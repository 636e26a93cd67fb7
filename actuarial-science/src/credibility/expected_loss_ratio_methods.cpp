#include "credibility/expected_loss_ratio_methods.hpp"

#include <cstdint>

#include "credibility/development_factors.hpp"
#include "credibility/development_range.hpp"
#include "credibility/loss_triangle.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The volume-weighted cumulative factors of a checked triangle.
V cumulative_factors(const V& T) {
  auto [ldf, cdf] = unpack<2>(development_factors(T, V::boolean(false)));
  return cdf;
}

// T[i][N - 1 - i] of each origin year, oldest first.
V latest_diagonal(const V& T, const V& N) {
  V latest = list({});
  const std::int64_t rows = to_i64(N);
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    append(latest, T[i][(N - 1) - i]);
  }
  return latest;
}

// The unreported part of each origin year's expected losses, by the
// development pattern; the oldest year's factor is 1.0, so its reserve is 0.
V unreported_losses(const V& P, const V& elr, const V& cdf, const V& N) {
  V reserve = list({});
  const std::int64_t rows = to_i64(N);
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    // A cumulative factor is a normal double, so its inverse is finite.
    V unreported = 1.0 - 1.0 / cdf[(N - 1) - i];
    append(reserve, development_amount(P[i] * elr) * unreported);
  }
  return reserve;
}

// The reserves with their total and the ultimates latest_i + reserve_i.
V reserve_outputs(const V& latest, const V& reserve, const V& N, const V& elr_output) {
  V total = 0.0;
  for (V r : iterate(reserve)) total += r;
  V ultimate = list({});
  const std::int64_t rows = to_i64(N);
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    append(ultimate, latest[i] + reserve[i]);
  }
  if (is_none(elr_output)) {
    return finished({{"ultimate", ultimate}, {"reserve", reserve}, {"total_reserve", total}});
  }
  return finished({{"elr", elr_output}, {"ultimate", ultimate}, {"reserve", reserve}, {"total_reserve", total}});
}

}  // namespace

V act_expected_claims_method(const V& P, const V& elr, const V& paid) {
  V count = len(P);
  require(count == len(paid) && 1 <= count, "give one premium and one paid amount for every origin year");
  check_expected_loss_ratio(elr);

  V ultimate = list({});
  V reserve = list({});
  V total = 0.0;
  // Each origin year is checked, then computed, before the next is looked at.
  for (V pair : iterate(zip(P, paid))) {
    auto [p, c] = unpack<2>(pair);
    require(finite(p) && 0 < p, "every premium must be positive");
    require(finite(c) && 0 <= c, "every paid amount must be zero or positive");
    V u = p * elr;
    append(ultimate, u);
    append(reserve, u - c);
    total += u - c;
  }
  return finished({{"ultimate", ultimate}, {"reserve", reserve}, {"total_reserve", total}});
}

V act_bornhuetter_ferguson(const V& T, const V& P, const V& elr) {
  V N = check_triangle(T);
  check_origin_premiums(P, N);
  check_expected_loss_ratio(elr);
  V cdf = cumulative_factors(T);
  V latest = latest_diagonal(T, N);
  V reserve = unreported_losses(P, elr, cdf, N);
  return reserve_outputs(latest, reserve, N, V());
}

V act_cape_cod(const V& T, const V& P) {
  V N = check_triangle(T);
  check_origin_premiums(P, N);
  V cdf = cumulative_factors(T);
  V latest = latest_diagonal(T, N);
  // Reported losses over the premium used up by each year's development.
  V reported = 0.0;
  V used_up = 0.0;
  const std::int64_t rows = to_i64(N);
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    reported += latest[i];
    used_up += P[i] / cdf[(N - 1) - i];
  }
  V elr = development_output(development_sum(reported) / development_sum(used_up));
  // A used-up premium below the normal doubles has lost digits, which the
  // loss ratio would carry into every reserve.
  development_amount(used_up);
  V reserve = unreported_losses(P, elr, cdf, N);
  return reserve_outputs(latest, reserve, N, elr);
}

}  // namespace qv::act
