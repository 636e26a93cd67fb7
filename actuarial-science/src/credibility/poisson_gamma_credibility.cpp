/*
 * Updates a gamma prior on a Poisson claim rate with whole-number claim counts. It reports the
 * posterior mean, the credibility factor, the prior mean and the posterior shape and scale, all
 * from the number of periods n and the counts' total.
 */
#include "credibility/poisson_gamma_credibility.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_poisson_gamma_credibility(const V& alpha, const V& theta, const V& counts) {
  check_positive("the gamma prior parameters", tuple({alpha, theta}));
  V n = len(counts);
  V total = 0.0;
  for (V x : iterate(counts)) {
    // The first count that is not a finite, non-negative whole number stops the body.
    require(finite(x) && 0 <= x && x == int_(x), "the claim counts must be whole numbers");
    total += x;
  }
  // The closed form of Z xbar + (1 - Z) alpha theta: no division by n.
  V Z = (n * theta) / (1.0 + n * theta);
  // With alpha = 2, theta = 0.5 and counts {1, 3}: n = 2, total = 4, Z = 0.5 and post_mean = 3 / 2
  // = 1.5. With no counts, Z = 0 and the posterior mean is the prior mean.
  V post_mean = ((alpha + total) * theta) / (1.0 + n * theta);
  V prior_mean = alpha * theta;
  V post_alpha = alpha + total;
  V post_theta = theta / (1.0 + n * theta);
  return finished({{"post_mean", post_mean}, {"Z", Z}, {"prior_mean", prior_mean}, {"post_alpha", post_alpha},
                   {"post_theta", post_theta}});
}

}  // namespace qv::act
