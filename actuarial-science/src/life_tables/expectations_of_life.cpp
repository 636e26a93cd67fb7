/*
 * Computes expectations of life from a survivor table: each method checks the table, finds age x
 * with age_index, sums survivor numbers and divides by l at age x. The whole-life version needs a
 * table ending in 0; the temporary one needs only n listed years beyond x.
 */
#include "life_tables/expectations_of_life.hpp"

#include <cstdint>

#include "life_tables/survivor_table.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_life_expectancy(const V& lx, const V& x0, const V& x) {
  check_survivor_table(lx, true);
  V k = age_index(lx, x0, x, tuple({}));

  V total = 0.0;
  const std::int64_t end = to_i64(len(lx));
  for (std::int64_t j = to_i64(k) + 1; j < end; ++j) total += lx[V(j)];
  // For example lx = [100, 80, 40, 0] with x = x0: the total is 80 + 40 + 0 = 120, so e_curtate is
  // 1.2 and e_complete 1.7.
  V e_curtate = total / lx[k];
  V e_complete = e_curtate + 0.5;
  return finished({{"e_curtate", e_curtate}, {"e_complete", e_complete}});
}

V act_temporary_expectation(const V& lx, const V& x0, const V& x, const V& n) {
  check_survivor_table(lx, false);
  require(1 <= n, "the term n must be at least one year");
  V k = age_index(lx, x0, x, tuple({n}));

  const std::int64_t years = to_i64(n);
  V a = 0.0;
  for (std::int64_t j = 1; j <= years; ++j) a += lx[k + V(j)];
  // The trapezoid over each year of age: deaths spread evenly in the year.
  V b = 0.0;
  for (std::int64_t j = 0; j < years; ++j) b += (lx[k + V(j)] + lx[(k + V(j)) + 1]) / 2.0;
  V e_curtate = a / lx[k];
  V e_complete = b / lx[k];
  return finished({{"e_curtate", e_curtate}, {"e_complete", e_complete}});
}

}  // namespace qv::act
