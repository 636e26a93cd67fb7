#include "credibility/development_factors.hpp"

#include <cstdint>

#include "credibility/development_range.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The mean of the link ratios T[i][k + 1] / T[i][k] over origin years 0 to m - 1.
V simple_average_factor(const V& T, const V& k, std::int64_t m) {
  V total = 0.0;
  for (std::int64_t row = 0; row < m; ++row) {
    const V i(row);
    // Only added: a ratio below the normal range costs the total nothing.
    total += T[i][k + 1] / T[i][k];
  }
  return development_amount(development_sum(total) / V(m));
}

// Sum of T[i][k + 1] over sum of T[i][k], origin years 0 to m - 1.
V volume_weighted_factor(const V& T, const V& k, std::int64_t m) {
  V later = development_sum(column_sum(T, k + 1, m));
  V earlier = development_sum(column_sum(T, k, m));
  return development_amount(later / earlier);
}

}  // namespace

V development_factors(const V& T, const V& simple_average) {
  V N = len(T);
  V ldf = list({});
  const std::int64_t ages = to_i64(N - 1);
  for (std::int64_t age = 0; age < ages; ++age) {
    const V k(age);
    // The origin years that know both ages k and k + 1.
    const std::int64_t m = to_i64((N - 1) - k);
    V f = simple_average ? simple_average_factor(T, k, m) : volume_weighted_factor(T, k, m);
    append(ldf, f);
  }
  // Chained from the last age backwards, so cdf[k] = ldf[k] * cdf[k + 1].
  V cdf = list({1.0}) * N;
  for (std::int64_t age = to_i64(N) - 2; age > -1; --age) {
    const V k(age);
    setitem(cdf, k, development_amount(ldf[k] * cdf[k + 1]));
  }
  return tuple({ldf, cdf});
}

V project_to_ultimate(const V& T, const V& cdf) {
  V N = len(T);
  const std::int64_t rows = to_i64(N);
  V latest = list({});
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    append(latest, T[i][(N - 1) - i]);
  }
  V ultimate = list({});
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    append(ultimate, latest[i] * cdf[(N - 1) - i]);
  }
  return tuple({latest, ultimate});
}

}  // namespace qv::act
