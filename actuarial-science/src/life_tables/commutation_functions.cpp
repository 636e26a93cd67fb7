#include "life_tables/commutation_functions.hpp"

#include <cstdint>

#include "life_tables/survivor_table.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_pure_endowment(const V& lx, const V& x0, const V& x, const V& n, const V& i) {
  check_survivor_table(lx, false);
  check_interest_rate(i);
  V k = age_index(lx, x0, x, tuple({n}));

  V vn = pow(1.0 + i, -n);
  V nEx = (vn * lx[k + n]) / lx[k];
  require(0 < nEx, "nobody survives to age x+n in the table");
  V accumulation = 1.0 / nEx;
  return finished({{"nEx", nEx}, {"accumulation", accumulation}});
}

V act_commutation_functions(const V& lx, const V& x0, const V& x, const V& i) {
  check_survivor_table(lx, true);
  check_interest_rate(i);
  V k = age_index(lx, x0, x, tuple({}));

  V v = 1.0 / (1.0 + i);
  const std::int64_t ages = to_i64(len(lx));
  // The powers of v run on the ages, not the positions: the columns depend
  // on x0, their ratios do not.
  V D = list({});
  for (std::int64_t j = 0; j < ages; ++j) append(D, lx[V(j)] * pow(v, x0 + V(j)));
  V C = list({});
  for (std::int64_t j = 0; j < ages - 1; ++j) append(C, (lx[V(j)] - lx[V(j) + 1]) * pow(v, (x0 + V(j)) + 1));
  V N = 0.0;
  for (std::int64_t j = to_i64(k); j < ages; ++j) N += D[V(j)];
  V M = 0.0;
  for (std::int64_t j = to_i64(k); j < ages - 1; ++j) M += C[V(j)];
  V Dx = D[k];
  return finished({{"D_x", Dx}, {"N_x", N}, {"C_x", C[k]}, {"M_x", M}, {"A_x", M / Dx}, {"a_due_x", N / Dx}});
}

}  // namespace qv::act
