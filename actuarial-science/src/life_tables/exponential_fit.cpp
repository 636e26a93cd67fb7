#include "life_tables/exponential_fit.hpp"

#include <string>

#include "life_tables/survival_data.hpp"
#include "runner/checked_runner.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_exponential_mle(const V& times, const V& events, const V& t) {
  check_survival_data(times, events);
  require(finite(t) && 0 <= t, "the time t must be zero or positive");

  V deaths = 0.0;
  V exposure = 0.0;
  // Censored lives count in the exposure too.
  for (V pair : iterate(zip(times, events))) {
    auto [time, indicator] = unpack<2>(pair);
    deaths = deaths + indicator;
    exposure = exposure + time;
  }
  require(0 < deaths, "at least one death is needed to estimate the hazard");
  // Times near the top of the double range add up past it: the hazard would
  // come out 0 and the mean divide by it.
  if (!finite(exposure)) raise_value(std::string(kUnrepresentableResult));
  V hazard = deaths / exposure;
  return finished({{"hazard", hazard}, {"mean", 1.0 / hazard}, {"S", exp((-hazard) * t)}});
}

}  // namespace qv::act
