/*
 * Derives probabilities from a survivor table lx: deaths and rates at every age but the last, and
 * over spans from age x, where age_index refuses spans that run past the last entry. Every
 * quotient divides by a survivor number that check_survivor_table or age_index makes positive.
 */
#include "life_tables/life_table_functions.hpp"

#include <cstdint>

#include "life_tables/survivor_table.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_life_table_functions(const V& lx) {
  check_survivor_table(lx, false);

  V dx = list({});
  V qx = list({});
  V px = list({});
  const std::int64_t years = to_i64(len(lx) - 1);
  for (std::int64_t j = 0; j < years; ++j) {
    V l = lx[V(j)];
    V next = lx[V(j) + 1];
    V d = l - next;
    append(dx, d);
    append(qx, d / l);
    append(px, next / l);
  }
  return finished({{"dx", dx}, {"qx", qx}, {"px", px}});
}

V act_survival_probability(const V& lx, const V& x0, const V& x, const V& t) {
  check_survivor_table(lx, false);
  V k = age_index(lx, x0, x, tuple({t}));

  // With t = 0 the span is empty: tpx is 1 and tqx and deaths are 0.
  V p = lx[k + t] / lx[k];
  V q = (lx[k] - lx[k + t]) / lx[k];
  V deaths = lx[k] - lx[k + t];
  return finished({{"tpx", p}, {"tqx", q}, {"deaths", deaths}});
}

V act_deferred_death_probability(const V& lx, const V& x0, const V& x, const V& u, const V& t) {
  check_survivor_table(lx, false);
  V k = age_index(lx, x0, x, tuple({u, t}));
  require(1 <= t, "the death interval t must be at least one year");

  V prob = (lx[k + u] - lx[(k + u) + t]) / lx[k];
  V upx = lx[k + u] / lx[k];
  return finished({{"prob", prob}, {"upx", upx}});
}

}  // namespace qv::act
