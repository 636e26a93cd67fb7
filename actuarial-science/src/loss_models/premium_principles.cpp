#include "loss_models/premium_principles.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_premium_principles(const V& mean, const V& var, const V& theta, const V& principle) {
  require(contains(tuple({"expected_value", "variance", "standard_deviation"}), principle),
          "principle: expected_value, variance or standard_deviation");
  check_non_negative("the mean, variance and loading", tuple({mean, var, theta}));

  V premium, loading;
  if (principle == V("expected_value")) {
    // The product, not mean plus the loading: the two may differ in the last bit.
    premium = (1.0 + theta) * mean;
    loading = theta * mean;
  } else if (principle == V("variance")) {
    premium = mean + theta * var;
    loading = theta * var;
  } else {
    premium = mean + theta * sqrt(var);
    loading = theta * sqrt(var);
  }
  return finished({{"premium", premium}, {"loading", loading}});
}

}  // namespace qv::act
