#include "loss_models/coverage_modifications.hpp"

#include <limits>

#include "loss_models/severity_distributions.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kPolicyLimit = "the policy limit u must exceed the deductible d";
constexpr const char* kCoinsurance = "the coinsurance c must lie between 0 and 100%";

// E[min(X, u')] - E[min(X, d')] for the deflated limit and deductible. Once
// E[min(X, d')] passes half the mean the two limited values agree in their
// leading digits; their difference is then taken from the tails,
// E[(X - d')+] - E[(X - u')+], which keep them.
V layer_expectation(const V& name, const V& a, const V& b, const V& d_real, const V& u_real) {
  V Lu = unwrap(limited_expected_value(name, a, b, u_real));
  V Ld = unwrap(limited_expected_value(name, a, b, d_real));
  V mean = unwrap(limited_expected_value(name, a, b, std::numeric_limits<double>::infinity()));
  if (Ld * 2.0 <= mean) return Lu - Ld;
  return unwrap(expected_excess(name, a, b, d_real)) - unwrap(expected_excess(name, a, b, u_real));
}

}  // namespace

PyResult coverage_modifications(const V& name, const V& a, const V& b, const V& d, const V& u, const V& c,
                                const V& r) {
  return run_body([&] {
    check_non_negative("the deductible d", tuple({d}));
    require(finite(u) && d < u, kPolicyLimit);
    require(finite(c) && 0 < c && c <= 1, kCoinsurance);
    require(finite(r) && 0 <= r && r < 1, "the inflation r must lie between 0 and 100%");

    V g = 1.0 + r;
    V k = c * g;
    V per_loss = k * layer_expectation(name, a, b, d / g, u / g);
    V S = unwrap(severity_survival(name, a, b, d / g));
    require(V(1e-300) < S, "the deductible is beyond the range of the losses");
    return finished({{"per_loss", per_loss}, {"per_payment", per_loss / S}, {"max_payment", c * (u - d)}});
  });
}

V act_exponential_coverage_modifications(const V& theta, const V& d, const V& u, const V& c, const V& r) {
  check_positive("the mean theta", tuple({theta}));
  return unwrap(coverage_modifications("exponential", theta, 0.0, d, u, c, r));
}

V act_pareto_coverage_modifications(const V& alpha, const V& theta, const V& d, const V& u, const V& c,
                                    const V& r) {
  // This procedure's message has no remark on the mean.
  require(finite(alpha) && 1 < alpha && alpha <= 100, "alpha must lie between 1 and 100");
  check_positive("theta", tuple({theta}));
  return unwrap(coverage_modifications("pareto", alpha, theta, d, u, c, r));
}

V act_single_loss_payment(const V& x, const V& d, const V& u, const V& c) {
  check_non_negative("the loss x and the deductible d", tuple({x, d}));
  require(finite(u) && d < u, kPolicyLimit);
  require(finite(c) && 0 < c && c <= 1, kCoinsurance);

  V payment = c * max({min({x, u}) - d, 0.0});
  V retained = x - payment;
  return finished({{"payment", payment}, {"retained", retained}});
}

}  // namespace qv::act
