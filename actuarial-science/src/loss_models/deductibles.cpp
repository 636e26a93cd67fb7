#include "loss_models/deductibles.hpp"

#include <limits>

#include "loss_models/amount_scaling.hpp"
#include "loss_models/severity_distributions.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kBeyondRange = "the deductible is beyond the range of the losses";

// mean - lev_d cancels once lev_d passes half the mean (a deductible far in
// the tail leaves nothing of it: exponential theta = 1, d = 100 gave 0); the
// tail's own closed form is the more exact there, and equal in value.
V expected_payment_per_loss(const V& name, const V& a, const V& b, const V& d, const V& mean, const V& lev_d,
                            int scale = 0) {
  if (lev_d * 2.0 <= mean) return mean - lev_d;
  return unwrap(expected_excess(name, a, b, d, scale));
}

// The mean and E[min(X, d)] on the law's amounts scaled to the middle of the
// doubles: their ratios keep the digits that small amounts lose below them.
struct ScaledStatistics {
  int scale;
  V mean, lev_d;
};

ScaledStatistics scaled_statistics(const V& name, const V& a, const V& b, const V& d) {
  const int scale = amount_scale(name, a, b, d);
  V mean = unwrap(limited_expected_value(name, a, b, std::numeric_limits<double>::infinity(), scale));
  return {scale, mean, unwrap(limited_expected_value(name, a, b, d, scale))};
}

// per_loss / S where per_loss fell below the normal doubles while S did not:
// formed on the scaled amounts and divided by S before it is scaled back.
V scaled_per_payment(const V& name, const V& a, const V& b, const V& d, const V& S) {
  ScaledStatistics s = scaled_statistics(name, a, b, d);
  V per_loss = expected_payment_per_loss(name, a, b, d, s.mean, s.lev_d, s.scale);
  return times_power_of_two(per_loss / S, -s.scale);
}

// lev_d / mean. With a mean below the normal doubles, lev_d is there too, and
// the two have lost digits (a Pareto theta/(alpha - 1) may lose all of them):
// the ratio is then taken on the scaled amounts.
V loss_elimination_ratio(const V& name, const V& a, const V& b, const V& d, const V& mean, const V& lev_d) {
  if (!below_normal(mean)) return lev_d / mean;
  ScaledStatistics s = scaled_statistics(name, a, b, d);
  return s.lev_d / s.mean;
}

}  // namespace

PyResult deductible_statistics(const V& name, const V& a, const V& b, const V& d) {
  return run_body([&] {
    check_non_negative("the deductible d", tuple({d}));
    V mean = unwrap(limited_expected_value(name, a, b, std::numeric_limits<double>::infinity()));
    V lev = unwrap(limited_expected_value(name, a, b, d));
    V S = unwrap(severity_survival(name, a, b, d));
    require(V(1e-300) < S, kBeyondRange);
    V per_loss = expected_payment_per_loss(name, a, b, d, mean, lev);
    V per_payment = below_normal(per_loss) ? scaled_per_payment(name, a, b, d, S) : per_loss / S;
    return finished({{"mean", mean},
                     {"lev_d", lev},
                     {"per_loss", per_loss},
                     {"per_payment", per_payment},
                     {"LER", loss_elimination_ratio(name, a, b, d, mean, lev)}});
  });
}

V act_exponential_deductible(const V& theta, const V& d) {
  check_positive("the mean theta", tuple({theta}));
  return unwrap(deductible_statistics("exponential", theta, 0.0, d));
}

V act_lognormal_deductible(const V& mu, const V& sigma, const V& d) {
  require(finite(mu) && -V(20) < mu && mu < 30, "mu must lie between -20 and 30");
  require(finite(sigma) && 0 < sigma && sigma <= 5, "sigma must lie between 0 and 5");
  return unwrap(deductible_statistics("lognormal", mu, sigma, d));
}

V act_pareto_deductible(const V& alpha, const V& theta, const V& d) {
  require(finite(alpha) && 1 < alpha && alpha <= 100, "alpha must lie between 1 and 100 (a finite mean)");
  check_positive("theta", tuple({theta}));
  return unwrap(deductible_statistics("pareto", alpha, theta, d));
}

}  // namespace qv::act
