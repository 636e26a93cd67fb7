/*
 * Estimates survival at time t from a censored sample with no law of mortality: both methods check
 * the data and t, then walk the rows of event_table, Kaplan-Meier multiplying by 1 - d/n and
 * Nelson-Aalen adding d/n.
 */
#include "life_tables/survival_estimators.hpp"

#include "life_tables/survival_data.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

void check_time(const V& t) { require(finite(t) && 0 <= t, "the time t must be zero or positive"); }

}  // namespace

V act_kaplan_meier(const V& times, const V& events, const V& t) {
  check_survival_data(times, events);
  check_time(t);

  V S = 1.0;
  V deaths = 0;
  for (V row : iterate(event_table(times, events, t))) {
    auto [t_j, d_j, n_j] = unpack<3>(row);
    // Each row has n_j at least d_j and at least 1; with no deaths up to t the table is empty and
    // S stays 1.
    S = S * (1.0 - d_j / n_j);
    deaths = deaths + d_j;
  }
  return finished({{"S", S}, {"F", 1.0 - S}, {"deaths", deaths}});
}

V act_nelson_aalen(const V& times, const V& events, const V& t) {
  check_survival_data(times, events);
  check_time(t);

  V H = 0.0;
  for (V row : iterate(event_table(times, events, t))) {
    auto [t_j, d_j, n_j] = unpack<3>(row);
    H = H + d_j / n_j;
  }
  return finished({{"H", H}, {"S", exp(-H)}});
}

}  // namespace qv::act
