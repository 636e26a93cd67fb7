/*
 * Checks a survivor table and finds an age in it. age_index relies on check_survivor_table having
 * passed, as every caller shown arranges, so that each entry it reads is a number.
 */
#include "life_tables/survivor_table.hpp"

#include <cstdint>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

void check_survivor_table(const V& lx, bool complete) {
  V n = len(lx);
  require(2 <= n, "a life table needs at least two ages");
  // Every entry is a number before any two are compared.
  for (V v : iterate(lx)) require(finite(v) && 0 <= v, "survivor numbers lx must be zero or positive");
  const std::int64_t pairs = to_i64(len(lx) - 1);
  for (std::int64_t j = 0; j < pairs; ++j) {
    require(lx[V(j) + 1] <= lx[V(j)], "survivor numbers lx must not increase with age");
    // Only entries before the last are tested, so a zero may sit only in the last place.
    require(0 < lx[V(j)], "only the last survivor number may be 0");
  }
  if (complete) require(lx[-1] == 0, "this needs a complete table: the last survivor number must be 0");
}

V age_index(const V& lx, const V& x0, const V& x, const V& years) {
  check_whole_number("the starting age x0", x0, 0);
  check_whole_number("the age x", x, 0);
  V k = x - x0;
  require(0 <= k && k < len(lx), "the age x must lie inside the table (from x0 to the last age listed)");
  require(0 < lx[k], "nobody is alive at age x in the table");
  for (V y : iterate(years)) check_whole_number("every number of years", y, 0);
  // The spans are summed, so u = 2 and t = 3 from k = 1 need at least seven entries.
  require(k + sum(years) < len(lx), "the ages asked about run past the end of the table");
  return k;
}

}  // namespace qv::act
