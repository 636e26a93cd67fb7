#include "loss_models/claim_frequency.hpp"

#include <cstdint>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kClaimCount = "the number of claims k";
constexpr const char* kAtMost2000 = "k must be at most 2000";

// exp(-lam + k log lam - lgamma(k + 1)): on the log scale, so that neither a
// power of lam nor a factorial is ever formed.
V poisson_probability(const V& lam, const V& k) {
  V log_lam = log(lam);
  V exponent = -lam + k * log_lam;
  exponent = exponent - lgamma(k + 1.0);
  return exp(exponent);
}

// The negative binomial probability of x claims as a function value over the
// captured r and beta, on the log scale.
V negative_binomial_pmf(const V& r, const V& beta) {
  return function([r, beta](const PyVec& args) {
    V x(args.at(0));
    V a = lgamma(r + x) - lgamma(r);
    V b = a - lgamma(x + 1.0);
    V c = b - r * log1p(beta);
    V d = c + x * (log(beta) - log1p(beta));
    return exp(d);
  });
}

}  // namespace

V act_poisson_frequency(const V& lam, const V& k) {
  require(finite(lam) && 0 < lam && lam <= 500, "the Poisson mean must lie between 0 and 500");
  check_whole_number(kClaimCount, k, 0);
  require(k <= 2000, kAtMost2000);

  V pmf = poisson_probability(lam, k);
  V total = 0.0;
  const std::int64_t n = to_i64(k + 1);
  for (std::int64_t i = 0; i < n; ++i) total += poisson_probability(lam, V(i));
  // Rounding may carry the sum a hair above 1.
  V cdf = min({total, 1.0});
  return finished({{"pmf", pmf}, {"cdf", cdf}, {"mean", lam}, {"var", lam}});
}

V act_negative_binomial_frequency(const V& r, const V& beta, const V& k) {
  require(finite(r) && 0 < r && r <= 1000, "r must lie between 0 and 1000");
  require(finite(beta) && 0 < beta && beta <= 1000, "beta must lie between 0 and 1000");
  check_whole_number(kClaimCount, k, 0);
  require(k <= 2000, kAtMost2000);

  V pmf_of = negative_binomial_pmf(r, beta);
  V cdf = 0.0;
  const std::int64_t n = to_i64(k + 1);
  for (std::int64_t j = 0; j < n; ++j) cdf += call(pmf_of, V(j));
  return finished({{"pmf", call(pmf_of, k)},
                   {"cdf", min({cdf, 1.0})},
                   {"mean", r * beta},
                   {"var", (r * beta) * (1.0 + beta)}});
}

}  // namespace qv::act
