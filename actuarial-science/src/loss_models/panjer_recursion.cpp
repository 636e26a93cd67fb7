/*
 * Checks a severity given as the probabilities of 0, 1, 2, ... units, then runs Panjer's recursion
 * over it; the recursion checks nothing itself, so callers run the check first and pass only a
 * severity it accepted.
 */
#include "loss_models/panjer_recursion.hpp"

#include <cstdint>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

PyResult check_severity_probabilities(const V& f) {
  return run_body([&] {
    require(V(2) <= len(f), "give the severity probabilities for amounts 0, 1, 2, ...");
    V total = 0.0;
    for (V p : iterate(f)) {
      require(finite(p) && 0 <= p && p <= 1, "every severity probability must lie between 0 and 1");
      total += p;
    }
    require(abs(total - 1.0) <= V(1e-9), "the severity probabilities must add up to 1");
    return V();
  });
}

PyResult panjer_recursion(const V& a, const V& b, const V& g0, const V& f, const V& smax) {
  return run_body([&] {
    V g = list({g0});
    V divisor = 1.0 - a * f[0];
    const std::int64_t bound = to_i64(smax + 1);
    for (std::int64_t s = 1; s < bound; ++s) {
      const V s_value(s);
      V total = 0.0;
      // j stops at both s, which keeps the index s - j into g at 0 or more, and the last index of
      // f: with three probabilities and s = 5, m is 2.
      const std::int64_t m = to_i64(min({s_value, len(f) - 1}));
      for (std::int64_t j = 1; j <= m; ++j) {
        const V j_value(j);
        V term = ((a + (b * j_value) / s_value) * f[j_value]) * g[V(s - j)];
        total += term;
      }
      append(g, total / divisor);
    }
    return g;
  });
}

}  // namespace qv::act
