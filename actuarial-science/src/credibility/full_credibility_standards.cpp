#include "credibility/full_credibility_standards.hpp"

#include "credibility/bounded_square.hpp"
#include "support/body_idiom.hpp"
#include "support/normal_distribution.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

void check_tolerance(const V& k) {
  require(finite(k) && 0 < k && k < 1, "the tolerance k must lie strictly between 0 and 1");
}

// z at (1 + p) / 2, taken without forming (1 + p) / 2, whose rounding loses
// the digits of p near 0 and of 1 - p near 1.
V two_sided_quantile(const V& p) { return unwrap(normal_two_sided_quantile(p)); }

}  // namespace

V act_limited_fluctuation_full_credibility(const V& p, const V& k) {
  check_security_level(p);
  check_tolerance(k);
  V z = two_sided_quantile(p);
  // The standard is left fractional: it is an expected number of claims.
  V n0 = bounded_square(z / k);
  return finished({{"n_full", n0}, {"z", z}});
}

V act_limited_fluctuation_severity_aggregate(const V& p, const V& k, const V& mean_x, const V& sd_x) {
  check_security_level(p);
  check_tolerance(k);
  check_positive("the severity mean and standard deviation", tuple({mean_x, sd_x}));
  V z = two_sided_quantile(p);
  V n0 = bounded_square(z / k);
  V cv2 = bounded_square(sd_x / mean_x);
  V claims_aggregate = n0 * (1.0 + cv2);
  V claims_severity = n0 * cv2;
  return finished({{"claims_aggregate", claims_aggregate}, {"claims_severity", claims_severity},
                   {"claims_frequency", n0}});
}

}  // namespace qv::act
