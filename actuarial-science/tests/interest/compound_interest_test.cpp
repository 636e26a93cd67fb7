/*
 * Checks four compound-interest procedure bodies, each looked up by name and called with a
 * prepared input list, comparing the shown result with a dict repr or an error text. The cases run
 * over ordinary values and both ends of every accepted range. They also cover tiny rates, where
 * the expected figures keep digits that the commented closed forms lose, and refusals whose order
 * of cases fixes which check runs first when several inputs are bad. A last test checks that a
 * wrong input count is reported as a Type error naming the procedure and the count it expects.
 */
#include "interest/compound_interest.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

struct InterestCase {
  const char* label;
  PyVec inputs;
  std::string want;  // repr of the finished dict, or the error
};

// Runs every case through the same body and streams its label on a mismatch, so a failing case is
// named.
void expect_cases(ProcedureBody body, const std::initializer_list<InterestCase>& cases) {
  for (const InterestCase& c : cases) EXPECT_EQ(show(body(c.inputs)), c.want) << c.label;
}

// Shared by the rate refusals of several procedures; the period message is shared by the
// conversion and nominal-rate tests.
const char* const kBadRate = "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)";
const char* const kPeriods =
    "Value: the number of conversion periods per year m must be a whole number of at least 1";

TEST(CompoundInterestTest, AccumulatedValue) {
  const std::string kTime = "Value: the time t must lie between 0 and 200 years";
  // The factor is (1 + i)^t, with AV the amount times it and PV the amount divided by it: 1.05^10
  // = 1.62889462678, so 1000 gives AV 1628.89 and PV 613.91. In the overflow case 1.5^10 = 57.665,
  // so 1e308 times it is infinite while 1e308 / 57.665 = 1.734e306 stays finite. Times 0 and 200
  // are accepted; -0.5, 200.5 and NaN are refused.
  expect_cases(body_of("act_accumulated_value"), {
      {"ten years", args({F(1000), F(0.05), F(10)}),
       "{'AV': 1628.89462678, 'PV': 613.913253541, 'factor': 1.62889462678}"},
      {"fractional time", args({F(2500), F(0.07), F(3.5)}),
       "{'AV': 3167.98583141, 'PV': 1972.8623588, 'factor': 1.26719433256}"},
      {"no time", args({F(1000), F(0.05), F(0)}), "{'AV': 1000.0, 'PV': 1000.0, 'factor': 1.0}"},
      {"longest time", args({F(1000), F(0.05), F(200)}),
       "{'AV': 17292580.8152, 'PV': 0.0578282681278, 'factor': 17292.5808152}"},
      {"zero amount", args({F(0), F(0.05), F(10)}), "{'AV': 0.0, 'PV': 0.0, 'factor': 1.62889462678}"},
      {"negative amount", args({F(-1000), F(0.05), F(10)}),
       "{'AV': -1628.89462678, 'PV': -613.913253541, 'factor': 1.62889462678}"},
      // Only the overflowing output is infinite; the runner refuses it.
      {"overflow", args({F(1e308), F(0.5), F(10)}),
       "{'AV': inf, 'PV': 1.73415299158e+306, 'factor': 57.6650390625}"},
      // (1 + i)^t holds no subtraction: a tiny rate keeps its digits.
      {"tiny rate", args({F(1000), F(1e-12), F(10)}),
       "{'AV': 1000.00000001, 'PV': 999.99999999, 'factor': 1.00000000001}"},
      {"int inputs", args({I(1000), F(0.05), I(10)}),
       "{'AV': 1628.89462678, 'PV': 613.913253541, 'factor': 1.62889462678}"},
      {"negative time", args({F(1000), F(0.05), F(-0.5)}), kTime},
      {"time past 200", args({F(1000), F(0.05), F(200.5)}), kTime},
      {"time NaN", args({F(1000), F(0.05), F(kNaN)}), kTime},
      {"amount tested first", args({F(kInf), F(2), F(-1)}), "Value: every input must be a finite number"},
      {"amount a str", args({S("1000"), F(0.05), F(10)}), "Value: every input must be a finite number"},
      {"rate 0", args({F(1000), F(0), F(10)}), kBadRate},
      {"rate 1", args({F(1000), F(1), F(10)}), kBadRate},
  });
}

TEST(CompoundInterestTest, ForceOfInterest) {
  const std::string kForce = "Value: the force of interest must lie between 0 and 1";
  // The outputs follow i = e^delta - 1, v = e^-delta and d = 1 - v: at a force of 0.05 that is
  // 0.051271, 0.951229 and 0.048771. Both bounds of the force are refused, as are NaN and a bool.
  expect_cases(body_of("act_force_of_interest"), {
      {"5%", args({F(0.05)}), "{'i': 0.051271096376, 'd': 0.0487705754993, 'v': 0.951229424501}"},
      {"10%", args({F(0.1)}), "{'i': 0.105170918076, 'd': 0.095162581964, 'v': 0.904837418036}"},
      // e^delta - 1 would give i 1.00008890058e-12 and d 9.9997787828e-13.
      {"tiny force", args({F(1e-12)}), "{'i': 1e-12, 'd': 9.99999999999e-13, 'v': 0.999999999999}"},
      // ... and here i 1.00000049996e-06, d 9.99999499984e-07.
      {"small force", args({F(1e-6)}), "{'i': 1.0000005e-06, 'd': 9.999995e-07, 'v': 0.999999000001}"},
      {"zero", args({F(0)}), kForce},
      {"one", args({F(1)}), kForce},
      {"NaN", args({F(kNaN)}), kForce},
      {"bool", args({B(true)}), kForce},
  });
}

TEST(CompoundInterestTest, InterestRateConversion) {
  // d = i / (1 + i) and v = 1 / (1 + i), so at 5% d is 0.05 / 1.05 = 0.047619; at m = 1 the
  // converted i_m and d_m equal i and d. m is accepted from 1 to 365; a huge m gets the at-most
  // message rather than the whole-number one, and the rate is checked before m.
  expect_cases(body_of("act_interest_rate_conversion"), {
      {"monthly", args({F(0.05), I(12)}),
       "{'d': 0.047619047619, 'v': 0.952380952381, 'delta': 0.0487901641694, 'i_m': 0.0488894854038, "
       "'d_m': 0.0486911117872}"},
      {"quarterly", args({F(0.08), I(4)}),
       "{'d': 0.0740740740741, 'v': 0.925925925926, 'delta': 0.0769610411361, 'i_m': 0.0777061876331, "
       "'d_m': 0.0762253914897}"},
      {"yearly", args({F(0.05), I(1)}),
       "{'d': 0.047619047619, 'v': 0.952380952381, 'delta': 0.0487901641694, 'i_m': 0.05, "
       "'d_m': 0.047619047619}"},
      // The documented daily figures come from the closed forms.
      {"daily", args({F(0.05), I(365)}),
       "{'d': 0.047619047619, 'v': 0.952380952381, 'delta': 0.0487901641694, 'i_m': 0.0487934252464, "
       "'d_m': 0.048786903383}"},
      // Closed forms: i_m 0.00995046648326, d_m 0.00995019522553.
      {"daily at 1%", args({F(0.01), I(365)}),
       "{'d': 0.00990099009901, 'v': 0.990099009901, 'delta': 0.00995033085317, 'i_m': 0.00995046648328, "
       "'d_m': 0.00995019522552}"},
      // Closed forms: i_m 9.99200722163e-13, d_m 1.00053298979e-12.
      {"tiny rate", args({F(1e-12), I(12)}),
       "{'d': 9.99999999999e-13, 'v': 0.999999999999, 'delta': 9.99999999999e-13, 'i_m': 1e-12, "
       "'d_m': 9.99999999999e-13}"},
      {"m past 365", args({F(0.05), I(366)}), "Value: m must be at most 365"},
      {"m zero", args({F(0.05), I(0)}), kPeriods},
      {"m a whole float", args({F(0.05), F(12.0)}), kPeriods},
      {"m a bool", args({F(0.05), B(true)}), kPeriods},
      {"m a big int", args({F(0.05), Big10(30)}), "Value: m must be at most 365"},
      {"rate tested first", args({F(0), I(0)}), kBadRate},
  });
}

TEST(CompoundInterestTest, NominalToEffectiveRate) {
  const std::string kKind = "Value: kind must be interest or discount";
  const std::string kPositive = "Value: the nominal rate must be positive";
  // Interest compounds as (1 + j/m)^m - 1: monthly 6% gives 1.005^12 - 1 = 0.0616778. Discount
  // compounds as 1 - (1 - j/m)^m: quarterly 8% gives 1 - 0.98^4 = 0.07763184, and v is then 0.98^4
  // = 0.92236816. The kind is matched exactly and checked first, then m, then positivity. NaN and
  // infinity get the positivity message, while 1 gets the below-100% message for its kind.
  expect_cases(body_of("act_nominal_to_effective_rate"), {
      {"monthly interest", args({F(0.06), I(12), S("interest")}),
       "{'i': 0.0616778118645, 'd': 0.0580946603341, 'delta': 0.0598504981325, 'v': 0.941905339666}"},
      {"quarterly discount", args({F(0.08), I(4), S("discount")}),
       "{'i': 0.0841657847339, 'd': 0.07763184, 'delta': 0.0808108292701, 'v': 0.92236816}"},
      {"yearly interest", args({F(0.06), I(1), S("interest")}),
       "{'i': 0.06, 'd': 0.0566037735849, 'delta': 0.058268908124, 'v': 0.943396226415}"},
      {"yearly discount", args({F(0.06), I(1), S("discount")}),
       "{'i': 0.063829787234, 'd': 0.06, 'delta': 0.0618754037181, 'v': 0.94}"},
      // The closed forms give i 9.99200722163e-13 and 1.00053298979e-12.
      {"tiny interest", args({F(1e-12), I(12), S("interest")}),
       "{'i': 1e-12, 'd': 9.99999999999e-13, 'delta': 1e-12, 'v': 0.999999999999}"},
      {"tiny discount", args({F(1e-12), I(12), S("discount")}),
       "{'i': 1e-12, 'd': 1e-12, 'delta': 1e-12, 'v': 0.999999999999}"},
      // The closed form gives i 0.00100049879547.
      {"daily 0.1%", args({F(0.001), I(365), S("interest")}),
       "{'i': 0.00100049879548, 'd': 0.000999498798134, 'delta': 0.000999998630139, 'v': 0.999000501202}"},
      {"kind first", args({F(0.06), I(0), S("force")}), kKind},
      {"kind exact", args({F(0.06), I(12), S("Interest")}), kKind},
      {"kind not a str", args({F(0.06), I(12), I(1)}), kKind},
      {"m zero", args({F(0.06), I(0), S("interest")}), kPeriods},
      {"m past 365", args({F(0.06), I(366), S("discount")}), "Value: m must be at most 365"},
      {"zero interest", args({F(0), I(12), S("interest")}), kPositive},
      {"zero discount", args({F(0), I(12), S("discount")}), kPositive},
      {"NaN rate", args({F(kNaN), I(12), S("interest")}), kPositive},
      {"interest at 100%", args({F(1), I(12), S("interest")}), "Value: the nominal rate must lie below 100%"},
      {"discount at 100%", args({F(1), I(12), S("discount")}),
       "Value: the nominal discount rate must lie below 100%"},
      {"infinite rate", args({F(kInf), I(12), S("interest")}), kPositive},
  });
}

TEST(CompoundInterestTest, WrongInputCountIsAnInternalFailure) {
  // Only two of the three inputs; the error names the procedure and its expected count.
  EXPECT_EQ(show(body_of("act_accumulated_value")(args({F(1000), F(0.05)}))), "Type: act_accumulated_value: wrong number of inputs (expected 3)");
  EXPECT_EQ(show(body_of("act_force_of_interest")(args({}))), "Type: act_force_of_interest: wrong number of inputs (expected 1)");
}

}  // namespace
}  // namespace qv::act
