#include "credibility/buhlmann_credibility.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_buhlmann_credibility(const V& mu, const V& EPV, const V& VHM, const V& n, const V& xbar) {
  check_all_finite(tuple({mu, xbar}));
  check_positive("the expected process variance and the variance of hypothetical means", tuple({EPV, VHM}));
  // n need not be whole: a fractional number of observations is allowed.
  require(finite(n) && 0 < n, "the number of observations n must be positive");

  V k = EPV / VHM;
  V Z = n / (n + k);
  V premium = Z * xbar + (1.0 - Z) * mu;
  return finished({{"k", k}, {"Z", Z}, {"premium", premium}});
}

}  // namespace qv::act
