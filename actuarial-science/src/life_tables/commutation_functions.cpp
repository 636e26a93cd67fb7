#include "life_tables/commutation_functions.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "life_tables/survivor_table.hpp"
#include "runner/checked_runner.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The least double that keeps every bit: below it a value loses digits, down
// to nothing at all.
V least_full_double() { return V(std::numeric_limits<double>::min()); }

// Whether `x` lost digits to underflow (a subnormal or a zero left of a
// positive value).
bool below_full_range(const V& x) { return x < least_full_double(); }

}  // namespace

V act_pure_endowment(const V& lx, const V& x0, const V& x, const V& n, const V& i) {
  check_survivor_table(lx, false);
  check_interest_rate(i);
  V k = age_index(lx, x0, x, tuple({n}));

  V vn = pow(1.0 + i, -n);
  V survivors = lx[k + n];
  require(0 < survivors, "nobody survives to age x+n in the table");
  V discounted = vn * survivors;
  // Survivor numbers near the bottom of the double range underflow in the
  // product; the quotient first keeps them.
  V nEx = below_full_range(discounted) ? vn * (survivors / lx[k]) : discounted / lx[k];
  // Lower still, the factor itself underflows and its reciprocal overflows.
  if (!(0 < nEx)) raise_value(std::string(kUnrepresentableResult));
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
  V Cx = C[k];
  // At old ages with few survivors v^x l_x underflows: the columns would
  // lose their digits and A_x and a_due_x divide by what is left of D_x.
  // C_x is exactly 0 only in a year without deaths.
  bool no_deaths = lx[k] == lx[k + 1];
  require(!below_full_range(Dx) && !below_full_range(M) && (no_deaths || !below_full_range(Cx)),
          "the commutation functions D_x, C_x and M_x at age x are too small to represent for these inputs");
  return finished({{"D_x", Dx}, {"N_x", N}, {"C_x", Cx}, {"M_x", M}, {"A_x", M / Dx}, {"a_due_x", N / Dx}});
}

}  // namespace qv::act
