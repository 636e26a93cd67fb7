#include "loss_models/severity_distributions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "loss_models/amount_scaling.hpp"
#include "support/body_idiom.hpp"
#include "support/normal_distribution.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

bool is_law(const V& name, const char* law) { return name == V(law); }

bool is_infinite(const V& x) { return x == V(std::numeric_limits<double>::infinity()); }

V lognormal_mean(const V& mu, const V& sigma) { return exp(mu + (sigma * sigma) / 2.0); }

// P(Z > z) from erfc directly, which keeps its digits far in the tail.
V upper_normal_tail(const V& z) { return 0.5 * erfc(z / sqrt(2.0)); }

// An amount of the law times 2^scale; unscaled, the amount itself.
V amount(const V& x, int scale) { return scale == 0 ? x : times_power_of_two(x, scale); }

// theta/(theta + x). Where theta + x passes the largest double the quotient
// of the halves is the same, and rounds as the unbounded quotient would.
V pareto_ratio(const V& theta, const V& x) {
  V sum = theta + x;
  if (!std::isinf(number_or_nan(sum))) return theta / sum;
  V half = times_power_of_two(theta, -1);
  return half / (half + times_power_of_two(x, -1));
}

// theta/(alpha - 1) [1 - (theta/(theta + x))^(alpha - 1)]. With alpha near 1
// the mean may pass the largest double while E[min(X, x)] <= x does not: it
// is then formed on theta / 2^64 and scaled back.
V pareto_limited(const V& alpha, const V& theta, const V& x, int scale) {
  V mean = amount(theta, scale) / (alpha - 1.0);
  V ratio = pareto_ratio(theta, x);
  V power = pow(ratio, alpha - 1.0);
  if (!std::isinf(number_or_nan(mean))) return mean * (1.0 - power);
  constexpr int kDown = 64;
  return times_power_of_two((amount(theta, scale - kDown) / (alpha - 1.0)) * (1.0 - power), kDown);
}

V limited(const V& name, const V& a, const V& b, const V& x, int scale) {
  if (is_law(name, "exponential")) {
    if (is_infinite(x)) return amount(a, scale);
    return amount(a, scale) * (1.0 - exp((-x) / a));
  }
  if (is_law(name, "pareto")) {
    if (is_infinite(x)) return amount(b, scale) / (a - 1.0);
    return pareto_limited(a, b, x, scale);
  }
  V M = amount(lognormal_mean(a, b), scale);
  if (is_infinite(x)) return M;
  if (x <= 0) return 0.0;
  V L = log(x);
  V paid_below = M * unwrap(normal_cdf(((L - a) - b * b) / b));
  V capped = amount(x, scale) * (1.0 - unwrap(normal_cdf((L - a) / b)));
  return paid_below + capped;
}

V excess(const V& name, const V& a, const V& b, const V& x, int scale) {
  if (is_law(name, "exponential")) return amount(a, scale) * exp((-x) / a);
  if (is_law(name, "pareto")) {
    V mean = amount(b, scale) / (a - 1.0);
    return mean * pow(pareto_ratio(b, x), a - 1.0);
  }
  V M = amount(lognormal_mean(a, b), scale);
  if (x <= 0) return M;
  V z = (log(x) - a) / b;
  // M P(Z > z - sigma) - x P(Z > z): both tails taken from erfc.
  return M * upper_normal_tail(z - b) - amount(x, scale) * upper_normal_tail(z);
}

}  // namespace

PyResult limited_expected_value(const V& name, const V& a, const V& b, const V& x, int scale) {
  return run_body([&] { return limited(name, a, b, x, scale); });
}

PyResult severity_survival(const V& name, const V& a, const V& b, const V& x) {
  return run_body([&]() -> V {
    if (x <= 0) return 1.0;
    if (is_law(name, "exponential")) return exp((-x) / a);
    if (is_law(name, "pareto")) return pow(pareto_ratio(b, x), a);
    return upper_normal_tail((log(x) - a) / b);
  });
}

PyResult expected_excess(const V& name, const V& a, const V& b, const V& x, int scale) {
  return run_body([&] { return excess(name, a, b, x, scale); });
}

int amount_scale(const V& name, const V& a, const V& b, const V& x) {
  V law_amount = is_law(name, "exponential") ? a : is_law(name, "pareto") ? b : lognormal_mean(a, b);
  return exponent_to(std::max(number_or_nan(law_amount), number_or_nan(x)), kMiddlePower);
}

}  // namespace qv::act
