#include "loss_models/coverage_modifications.hpp"

#include <limits>

#include "loss_models/amount_scaling.hpp"
#include "loss_models/severity_distributions.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kPolicyLimit = "the policy limit u must exceed the deductible d";
constexpr const char* kCoinsurance = "the coinsurance c must lie between 0 and 100%";

// E[min(X, u')] - E[min(X, d')] for the deflated limit and deductible, times
// 2^scale. Once E[min(X, d')] passes half the mean the two limited values
// agree in their leading digits; their difference is then taken from the
// tails, E[(X - d')+] - E[(X - u')+], which keep them.
V layer_expectation(const V& name, const V& a, const V& b, const V& d_real, const V& u_real, int scale = 0) {
  V Lu = unwrap(limited_expected_value(name, a, b, u_real, scale));
  V Ld = unwrap(limited_expected_value(name, a, b, d_real, scale));
  V mean = unwrap(limited_expected_value(name, a, b, std::numeric_limits<double>::infinity(), scale));
  if (Ld * 2.0 <= mean) return Lu - Ld;
  return unwrap(expected_excess(name, a, b, d_real, scale)) - unwrap(expected_excess(name, a, b, u_real, scale));
}

// The share k = c (1 + r) formed on c 2^scale. Below the normal doubles k
// has lost digits that the payment, far larger, still shows.
int share_scale(const V& k) { return exponent_to(number_or_nan(k), 0); }

V scaled_share(const V& c, const V& g, int scale) { return times_power_of_two(c, scale) * g; }

V payment_per_loss(const V& c, const V& g, const V& k, const V& layer) {
  if (!below_normal(k)) return k * layer;
  const int scale = share_scale(k);
  return times_power_of_two(scaled_share(c, g, scale) * layer, -scale);
}

// per_loss / S where per_loss fell below the normal doubles while S did not:
// formed on the scaled share and amounts, and divided by S before it is
// scaled back.
V scaled_per_payment(const V& name, const V& a, const V& b, const V& d_real, const V& u_real, const V& c,
                     const V& g, const V& k, const V& S) {
  const int share = share_scale(k);
  const int amounts = amount_scale(name, a, b, d_real);
  V layer = layer_expectation(name, a, b, d_real, u_real, amounts);
  return times_power_of_two((scaled_share(c, g, share) * layer) / S, -share - amounts);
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
    V per_loss = payment_per_loss(c, g, k, layer_expectation(name, a, b, d / g, u / g));
    V S = unwrap(severity_survival(name, a, b, d / g));
    require(V(1e-300) < S, "the deductible is beyond the range of the losses");
    V per_payment =
        below_normal(per_loss) ? scaled_per_payment(name, a, b, d / g, u / g, c, g, k, S) : per_loss / S;
    return finished({{"per_loss", per_loss}, {"per_payment", per_payment}, {"max_payment", c * (u - d)}});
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
