/*
 * Evaluates Makeham's and Gompertz's laws: both check the parameters, take survival and the
 * complete expectation from the shared Makeham numerics, with Gompertz passing A = 0, and form the
 * force of mortality directly at ages x and x + t.
 */
#include "life_tables/makeham_laws.hpp"

#include "support/body_idiom.hpp"
#include "support/makeham_numerics.hpp"

namespace qv::act {

using namespace qv::body;

V act_makeham_law(const V& A, const V& B, const V& c, const V& x, const V& t) {
  unwrap(check_makeham_parameters(A, B, c, x, t));

  V tpx = unwrap(makeham_survival(A, B, c, x, t));
  V tqx = 1.0 - tpx;
  V mu_x = A + B * pow(c, x);
  V mu_xt = A + B * pow(c, x + t);
  V e_complete = unwrap(makeham_integral(A, B, c, x, 0.0));
  return finished({{"tpx", tpx}, {"tqx", tqx}, {"mu_x", mu_x}, {"mu_xt", mu_xt}, {"e_complete", e_complete}});
}

V act_gompertz_law(const V& B, const V& c, const V& x, const V& t) {
  const V A = 0.0;
  unwrap(check_makeham_parameters(A, B, c, x, t));

  V tpx = unwrap(makeham_survival(A, B, c, x, t));
  V tqx = 1.0 - tpx;
  V mu_x = B * pow(c, x);
  V mu_xt = B * pow(c, x + t);
  V e_complete = unwrap(makeham_integral(A, B, c, x, 0.0));
  return finished({{"tpx", tpx}, {"tqx", tqx}, {"mu_x", mu_x}, {"mu_xt", mu_xt}, {"e_complete", e_complete}});
}

}  // namespace qv::act
