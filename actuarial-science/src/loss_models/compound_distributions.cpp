#include "loss_models/compound_distributions.hpp"

#include <cstdint>
#include <limits>

#include "loss_models/panjer_recursion.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kLambda = "lambda must lie between 0 and 200";

void check_largest_amount(const V& smax) {
  check_whole_number("the largest amount smax", smax, 0);
  require(smax <= 300, "smax must be at most 300");
}

// The probabilities g and P(S <= smax), the sum capped at 1 against rounding.
V aggregate_outputs(const V& a, const V& b, const V& g0, const V& f, const V& smax) {
  V g = unwrap(panjer_recursion(a, b, g0, f, smax));
  V total = 0.0;
  for (V element : iterate(g)) total += element;
  return finished({{"g", g}, {"F_smax", min({total, 1.0})}});
}

// The same outputs when g0 = (1 + beta (1 - f0))^(-r) lies below the normal
// double range (down to 51^-200): every g_s is a multiple of g0, so a g0 that
// underflowed would make them all 0.0, or imprecise, although the later ones
// can be ordinary numbers. The recursion runs from 1.0 instead, and each
// value is scaled back by g0 in two halves, e^(log g0 / 2) each, which stay
// inside the double range. Under the bounds on r, beta and smax no
// unscaled value exceeds about 1e147, so none overflows.
V scaled_aggregate_outputs(const V& a, const V& b, const V& r, const V& beta, const V& f, const V& smax) {
  V unscaled = unwrap(panjer_recursion(a, b, 1.0, f, smax));
  V log_g0 = (-r) * log(1.0 + beta * (1.0 - f[0]));
  V half = exp(log_g0 / 2.0);
  V g = list({});
  for (V h : iterate(unscaled)) append(g, (h * half) * half);
  V total = 0.0;
  for (V element : iterate(g)) total += element;
  return finished({{"g", g}, {"F_smax", min({total, 1.0})}});
}

}  // namespace

V act_panjer_poisson(const V& lam, const V& f, const V& smax) {
  require(finite(lam) && 0 < lam && lam <= 200, kLambda);
  unwrap(check_severity_probabilities(f));
  check_largest_amount(smax);

  V g0 = exp(lam * (f[0] - 1.0));
  return aggregate_outputs(0.0, lam, g0, f, smax);
}

V act_panjer_negative_binomial(const V& r, const V& beta, const V& f, const V& smax) {
  require(finite(r) && 0 < r && r <= 200, "r must lie between 0 and 200");
  require(finite(beta) && 0 < beta && beta <= 50, "beta must lie between 0 and 50");
  unwrap(check_severity_probabilities(f));
  check_largest_amount(smax);

  V a = beta / (1.0 + beta);
  V b = (r - 1.0) * a;
  V g0 = pow(1.0 + beta * (1.0 - f[0]), -r);
  if (V(std::numeric_limits<double>::min()) <= g0) return aggregate_outputs(a, b, g0, f, smax);
  return scaled_aggregate_outputs(a, b, r, beta, f, smax);
}

V act_stop_loss_premium(const V& lam, const V& f, const V& d) {
  require(finite(lam) && 0 < lam && lam <= 200, kLambda);
  unwrap(check_severity_probabilities(f));
  check_whole_number("the retention d", d, 0);
  require(d <= 300, "the retention must be at most 300 units");

  V m1 = 0.0;
  const std::int64_t sizes = to_i64(len(f));
  for (std::int64_t i = 0; i < sizes; ++i) m1 += V(i) * f[V(i)];
  V ES = m1 * lam;
  if (d == V(0)) return finished({{"premium", ES}, {"ES", ES}, {"limited", 0.0}});

  V g0 = exp(lam * (f[0] - 1.0));
  V g = unwrap(panjer_recursion(0.0, lam, g0, f, d - 1));
  // F is the distribution function F_S(s); limited sums P(S > s) = E[S ∧ d].
  V F = 0.0;
  V limited = 0.0;
  const std::int64_t retention = to_i64(d);
  for (std::int64_t s = 0; s < retention; ++s) {
    F += g[V(s)];
    limited += 1.0 - F;
  }
  V premium = ES - limited;
  return finished({{"premium", premium}, {"ES", ES}, {"limited", limited}});
}

}  // namespace qv::act
