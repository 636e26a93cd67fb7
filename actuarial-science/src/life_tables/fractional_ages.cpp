/*
 * Converts yearly mortality to survival and force of mortality within the year under a named
 * fractional-age assumption, and a central death rate back to q and p. Each method checks the name
 * and ranges first, then takes one closed formula by branch.
 */
#include "life_tables/fractional_ages.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

V act_fractional_age(const V& q, const V& s, const V& assumption) {
  require(contains(tuple({"udd", "constant_force", "balducci"}), assumption),
          "assumption: udd, constant_force or balducci");
  require(finite(q) && 0 < q && q < 1, "q must lie strictly between 0 and 1");
  require(finite(s) && 0 < s && s < 1, "the fraction of a year s must lie strictly between 0 and 1");

  V spx, mu;
  if (assumption == "udd") {
    spx = 1.0 - (s * q);
    mu = q / (1.0 - (s * q));
  } else if (assumption == "constant_force") {
    spx = pow(1.0 - q, s);
    mu = -log(1.0 - q);
  } else {
    spx = (1.0 - q) / (1.0 - ((1.0 - s) * q));
    mu = q / (1.0 - ((1.0 - s) * q));
  }
  V sqx = 1.0 - spx;
  return finished({{"spx", spx}, {"sqx", sqx}, {"mu", mu}});
}

V act_central_death_rate(const V& m, const V& assumption) {
  require(contains(tuple({"udd", "constant_force"}), assumption), "assumption: udd or constant_force");
  require(finite(m) && 0 < m, "the central death rate must be positive");

  V q;
  if (assumption == "udd") {
    // Keeping m below 2 holds q = 2m/(2+m) below 1; for example m = 0.5 gives q = 1/2.5 = 0.4.
    require(m < 2, "under UDD the central death rate must lie below 2");
    q = (2.0 * m) / (2.0 + m);
  } else {
    q = 1.0 - exp(-m);
  }
  V p = 1.0 - q;
  return finished({{"q", q}, {"p", p}});
}

}  // namespace qv::act
