#include "loss_models/risk_measures.hpp"

#include <limits>

#include "support/body_idiom.hpp"
#include "support/normal_distribution.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kSecurityLevel = "the security level p must lie strictly between 0 and 1";

// The normal quantile of a subnormal level lies so far out that its
// refinement overflows; such a level is refused like any other p out of
// range rather than failing inside the quantile.
V normal_quantile_of_level(const V& p) {
  check_security_level(p);
  require(V(std::numeric_limits<double>::min()) <= p, kSecurityLevel);
  return unwrap(normal_quantile(p));
}

// (1 - p)^(-1/alpha) - 1 loses digits to 1 - p and to the subtraction when
// the power lies near 1: about eps / x of them, x = -log1p(-p) / alpha.
// Below this x that reaches the twelfth digit shown, and the quantile is
// taken as expm1(x), which keeps every digit; the documented levels all lie
// above it.
constexpr double kSmallParetoLog = 1e-3;

// (1 - p)^(-1/alpha) - 1: the p-quantile of a Pareto loss in units of theta.
V pareto_excess_quantile(const V& alpha, const V& p) {
  V log_quantile = -log1p(-p) / alpha;
  if (number_or_nan(log_quantile) < kSmallParetoLog) return expm1(log_quantile);
  V exponent = -V(1.0) / alpha;
  return pow(1.0 - p, exponent) - 1.0;
}

}  // namespace

V act_var_tvar_pareto(const V& alpha, const V& theta, const V& p) {
  require(finite(alpha) && 1 < alpha && alpha <= 100, "alpha must lie between 1 and 100 (a finite mean)");
  check_positive("theta", tuple({theta}));
  check_security_level(p);

  V VaR = theta * pareto_excess_quantile(alpha, p);
  V TVaR = VaR + (theta + VaR) / (alpha - 1.0);
  return finished({{"VaR", VaR}, {"TVaR", TVaR}});
}

V act_var_tvar_normal(const V& mu, const V& sigma, const V& p) {
  check_all_finite(tuple({mu}));
  check_positive("sigma", tuple({sigma}));
  V z = normal_quantile_of_level(p);

  V VaR = mu + sigma * z;
  V TVaR = mu + (sigma * unwrap(normal_density(z))) / (1.0 - p);
  return finished({{"VaR", VaR}, {"TVaR", TVaR}});
}

V act_var_tvar_lognormal(const V& mu, const V& sigma, const V& p) {
  require(finite(mu) && -V(20) < mu && mu < 30, "mu must lie between -20 and 30");
  require(finite(sigma) && 0 < sigma && sigma <= 5, "sigma must lie between 0 and 5");
  V z = normal_quantile_of_level(p);

  V VaR = exp(mu + sigma * z);
  V mean = exp((sigma * sigma) / 2.0 + mu);
  V TVaR = (mean * unwrap(normal_cdf(sigma - z))) / (1.0 - p);
  return finished({{"VaR", VaR}, {"TVaR", TVaR}});
}

V act_var_tvar_exponential(const V& theta, const V& p) {
  check_positive("the mean theta", tuple({theta}));
  check_security_level(p);

  V VaR = (-theta) * log1p(-p);
  V TVaR = VaR + theta;
  return finished({{"VaR", VaR}, {"TVaR", TVaR}});
}

}  // namespace qv::act
