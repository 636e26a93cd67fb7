/*
 * Checks the Woolhouse and UDD m-thly annuity bodies against worked values, the limits at the
 * edges of the rate and of m, and refusals whose order the mixed-bad cases settle.
 */
#include "life_insurance/mthly_annuities.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// Refusals shared by both bodies: m must be an integer of at least 1 and at most 365, so a whole
// float such as 12.0 is refused.
const char* const kMthlyPeriods = "Value: the number of payments per year m must be a whole number of at least 1";
const char* const kAtMost = "Value: m must be at most 365";

// a_m2 = a − (m − 1)/(2m), so 14.8166 − 11/24 = 14.3582666667. a_m3 also subtracts (m^2 − 1)/(12
// m^2) × (mu + delta), that is 143/1728 × (0.00473 + ln 1.05) ≈ 0.004429, giving 14.3538376253.
// The mixed cases show the order of checks: annuity, m, rate, mu.
TEST(MthlyAnnuitiesTest, Woolhouse) {
  // An annual annuity-due below 1 is refused, 0.999 included, as is NaN.
  const char* const kAnnuity = "Value: the annual annuity-due must be at least 1";
  // The force is refused at 5 and below 0, so 0 ≤ mu < 5 passes.
  const char* const kForce = "Value: the force of mortality must lie between 0 and 5";
  expect_cases(body_of("act_woolhouse_approximation"), {
      {"worked example", args({F(14.8166), I(12), F(0.05), F(0.00473)}),
       "{'a_m3': 14.3538376253, 'a_m2': 14.3582666667}"},
      {"once a year", args({F(10), I(1), F(0.06), F(0.02)}), "{'a_m3': 10.0, 'a_m2': 10.0}"},
      {"daily", args({F(14.8166), I(365), F(0.05), F(0.00473)}),
       "{'a_m3': 14.3135098828, 'a_m2': 14.317969863}"},
      {"annuity of 1", args({F(1), I(12), F(0.05), F(0)}), "{'a_m3': 0.537629054701, 'a_m2': 0.541666666667}"},
      {"annuity below 1", args({F(0.999), I(12), F(0.05), F(0)}), kAnnuity},
      {"annuity NaN", args({F(kNaN), I(12), F(0.05), F(0)}), kAnnuity},
      {"m 0", args({F(10), I(0), F(0.05), F(0)}), kMthlyPeriods},
      {"m a whole float", args({F(10), F(12.0), F(0.05), F(0)}), kMthlyPeriods},
      {"m 366", args({F(10), I(366), F(0.05), F(0)}), kAtMost},
      {"mu 5", args({F(10), I(12), F(0.05), F(5)}), kForce},
      {"mu negative", args({F(10), I(12), F(0.05), F(-0.01)}), kForce},
      {"annuity before m", args({F(0.5), I(0), F(0), F(9)}), kAnnuity},
      {"m before rate", args({F(10), I(400), F(0), F(9)}), kAtMost},
      {"rate before mu", args({F(10), I(12), F(1), F(9)}), kRateMessage},
  });
}

// alpha and beta against i d/(i(m) d(m)) and (i - i(m))/(i(m) d(m)) at 60
// digits; the annual annuity of a one-entry table is 1, so a_m is their
// difference.
TEST(MthlyAnnuitiesTest, UddFactorsHoldTheirDigitsAtEveryRate) {
  // a_m = alpha × a_due − beta, so 1.00019701122 × 2.8211856171 − 0.466508019623 = 2.3552334027.
  expect_cases(body_of("act_mthly_annuity_udd"), {
      {"worked example", args({four_years(), F(0.05), I(12)}),
       "{'a_m': 2.3552334027, 'alpha': 1.00019701122, 'beta': 0.466508019623, 'a_due': 2.8211856171}"},
      // (1+i)^(1/m) - 1 gave beta 0.506861931676.
      {"daily", args({L({F(1)}), F(0.05), I(365)}),
       "{'a_m': 0.493336455911, 'alpha': 1.0001983876, 'beta': 0.506861931685, 'a_due': 1.0}"},
      // Exactly: i(m) = i and d(m) = d term by term.
      {"once a year", args({L({F(1)}), F(0.05), I(1)}), "{'a_m': 1.0, 'alpha': 1.0, 'beta': 0.0, 'a_due': 1.0}"},
      {"rate near 1", args({L({F(1)}), F(0.999999), I(12)}),
       "{'a_m': 0.444367684379, 'alpha': 1.04039512771, 'beta': 0.596027443334, 'a_due': 1.0}"},
      // The limits as i falls to 0: alpha 1, beta (m - 1)/(2m).
      {"smallest rate", args({L({F(1)}), F(5e-324), I(12)}),
       "{'a_m': 0.541666666667, 'alpha': 1.0, 'beta': 0.458333333333, 'a_due': 1.0}"},
      {"tiny rate, daily", args({L({F(1)}), F(1e-300), I(365)}),
       "{'a_m': 0.501369863014, 'alpha': 1.0, 'beta': 0.498630136986, 'a_due': 1.0}"},
  });
}

// The mixed cases show the table checked before the rate, and the rate before m.
TEST(MthlyAnnuitiesTest, UddRefusals) {
  expect_cases(body_of("act_mthly_annuity_udd"), {
      {"open table", args({L({F(0.1)}), F(0.05), I(12)}), kCloseMessage},
      {"rate 0", args({four_years(), F(0), I(12)}), kRateMessage},
      {"m 0", args({four_years(), F(0.05), I(0)}), kMthlyPeriods},
      {"m 366", args({four_years(), F(0.05), I(366)}), kAtMost},
      {"table before rate", args({L({F(2)}), F(0), I(0)}), kRangeMessage},
      {"rate before m", args({four_years(), F(1), I(0)}), kRateMessage},
  });
}

}  // namespace
}  // namespace qv::act
