#include "life_tables/closed_form_laws.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_de_moivre_law(const V& omega, const V& x, const V& t) {
  check_positive("the limiting age omega", tuple({omega}));
  require(finite(x) && 0 <= x && x < omega, "the age x must lie between 0 and omega");
  require(finite(t) && 0 <= t && t < omega - x, "t must lie between 0 and omega - x");

  V w = omega - x;
  V tpx = (w - t) / w;
  V tqx = t / w;
  V mu = 1.0 / (w - t);
  V e_complete = w / 2.0;
  V var_T = (w * w) / 12.0;
  return finished({{"tpx", tpx}, {"tqx", tqx}, {"mu", mu}, {"e_complete", e_complete}, {"var_T", var_T}});
}

V act_constant_force_mortality(const V& mu, const V& t) {
  require(finite(mu) && 0 < mu && mu < 5, "the force of mortality must lie between 0 and 5 per year");
  require(finite(t) && 0 <= t, "t must be zero or positive");

  V p = exp(-mu);
  V tpx = exp((-mu) * t);
  V tqx = -expm1((-mu) * t);
  V e_complete = 1.0 / mu;
  // 1 - p through expm1: for a force below about 5.6e-17, p rounds to 1.0
  // and the plain difference would be 0.
  V e_curtate = p / (-expm1(-mu));
  // Below about 1e-154 the square of the force underflows to 0; the
  // variance is then beyond the double range, not a division by zero.
  V mu_squared = mu * mu;
  V var_T = mu_squared == 0.0 ? (1.0 / mu) / mu : 1.0 / mu_squared;
  return finished(
      {{"tpx", tpx}, {"tqx", tqx}, {"e_complete", e_complete}, {"e_curtate", e_curtate}, {"var_T", var_T}});
}

}  // namespace qv::act
