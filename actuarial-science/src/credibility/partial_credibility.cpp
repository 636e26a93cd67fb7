#include "credibility/partial_credibility.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_partial_credibility(const V& n, const V& n_full, const V& xbar, const V& M) {
  check_non_negative("the observed claims n", tuple({n}));
  check_positive("the full credibility standard", tuple({n_full}));
  check_all_finite(tuple({xbar, M}));

  V s = sqrt(n / n_full);
  // 1.0 comes first, so a full credibility is the literal 1.0.
  V Z = min({1.0, s});
  V premium = Z * xbar + (1.0 - Z) * M;
  return finished({{"Z", Z}, {"premium", premium}});
}

}  // namespace qv::act
