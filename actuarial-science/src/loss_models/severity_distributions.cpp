#include "loss_models/severity_distributions.hpp"

#include <limits>

#include "support/normal_distribution.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

bool is_law(const V& name, const char* law) { return name == V(law); }

bool is_infinite(const V& x) { return x == V(std::numeric_limits<double>::infinity()); }

V lognormal_mean(const V& mu, const V& sigma) { return exp(mu + (sigma * sigma) / 2.0); }

// P(Z > z) from erfc directly, which keeps its digits far in the tail.
V upper_normal_tail(const V& z) { return 0.5 * erfc(z / sqrt(2.0)); }

}  // namespace

PyResult limited_expected_value(const V& name, const V& a, const V& b, const V& x) {
  return run_body([&]() -> V {
    if (is_law(name, "exponential")) {
      if (is_infinite(x)) return a;
      return a * (1.0 - exp((-x) / a));
    }
    if (is_law(name, "pareto")) {
      if (is_infinite(x)) return b / (a - 1.0);
      V mean = b / (a - 1.0);
      V ratio = b / (b + x);
      V power = pow(ratio, a - 1.0);
      return mean * (1.0 - power);
    }
    V M = lognormal_mean(a, b);
    if (is_infinite(x)) return M;
    if (x <= 0) return 0.0;
    V L = log(x);
    V paid_below = M * unwrap(normal_cdf(((L - a) - b * b) / b));
    V capped = x * (1.0 - unwrap(normal_cdf((L - a) / b)));
    return paid_below + capped;
  });
}

PyResult severity_survival(const V& name, const V& a, const V& b, const V& x) {
  return run_body([&]() -> V {
    if (x <= 0) return 1.0;
    if (is_law(name, "exponential")) return exp((-x) / a);
    if (is_law(name, "pareto")) return pow(b / (b + x), a);
    return upper_normal_tail((log(x) - a) / b);
  });
}

PyResult expected_excess(const V& name, const V& a, const V& b, const V& x) {
  return run_body([&]() -> V {
    if (is_law(name, "exponential")) return a * exp((-x) / a);
    if (is_law(name, "pareto")) {
      V mean = b / (a - 1.0);
      return mean * pow(b / (b + x), a - 1.0);
    }
    V M = lognormal_mean(a, b);
    if (x <= 0) return M;
    V z = (log(x) - a) / b;
    // M P(Z > z - sigma) - x P(Z > z): both tails taken from erfc.
    return M * upper_normal_tail(z - b) - x * upper_normal_tail(z);
  });
}

}  // namespace qv::act
