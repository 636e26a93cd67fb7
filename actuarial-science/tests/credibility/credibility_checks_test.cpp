// The credibility bodies on inputs that the engine's readers do not hand
// over (NaN, infinities, bools) and on inputs of extreme size: every one is
// refused with the procedure's message, never left to a runtime fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "credibility/bounded_square.hpp"
#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

TEST(CredibilityChecksTest, NonFiniteScalarsGetTheirProceduresMessages) {
  constexpr const char* kFinite = "Value: every input must be a finite number";
  // mu is tested first, so bad EPV and n do not change the message.
  EXPECT_EQ(run("act_buhlmann_credibility", {F(kNaN), F(0), F(10000), F(0), F(1200)}), kFinite);
  EXPECT_EQ(run("act_buhlmann_credibility", {F(1000), F(50000), F(10000), F(5), F(kInf)}), kFinite);
  EXPECT_EQ(run("act_buhlmann_credibility", {F(1000), F(kInf), F(10000), F(5), F(1200)}),
            "Value: the expected process variance and the variance of hypothetical means must be a positive number");
  EXPECT_EQ(run("act_buhlmann_credibility", {F(1000), F(50000), F(10000), F(kNaN), F(1200)}),
            "Value: the number of observations n must be positive");

  EXPECT_EQ(run("act_partial_credibility", {F(kInf), F(1082), F(800), F(1000)}),
            "Value: the observed claims n must be zero or positive");
  EXPECT_EQ(run("act_partial_credibility", {F(300), F(kNaN), F(800), F(1000)}),
            "Value: the full credibility standard must be a positive number");
  EXPECT_EQ(run("act_partial_credibility", {F(300), F(1082), F(800), F(-kInf)}), kFinite);

  EXPECT_EQ(run("act_limited_fluctuation_full_credibility", {F(kNaN), F(0.05)}),
            "Value: the security level p must lie strictly between 0 and 1");
  EXPECT_EQ(run("act_limited_fluctuation_full_credibility", {F(0.9), F(kNaN)}),
            "Value: the tolerance k must lie strictly between 0 and 1");
  EXPECT_EQ(run("act_limited_fluctuation_severity_aggregate", {F(0.9), F(0.05), F(kInf), F(2000)}),
            "Value: the severity mean and standard deviation must be a positive number");
}

TEST(CredibilityChecksTest, ClaimCounts) {
  constexpr const char* kWhole = "Value: the claim counts must be whole numbers";
  EXPECT_EQ(run("act_poisson_gamma_credibility", {F(3), F(0.5), L({F(1), F(kNaN)})}), kWhole);
  EXPECT_EQ(run("act_poisson_gamma_credibility", {F(3), F(0.5), L({F(kInf)})}), kWhole);
  // The first bad count stops the walk; the prior is checked before any count.
  EXPECT_EQ(run("act_poisson_gamma_credibility", {F(kNaN), F(0.5), L({F(2.5)})}),
            "Value: the gamma prior parameters must be a positive number");
  // Whole counts given as ints are accepted, and the total stays a float.
  EXPECT_EQ(run("act_poisson_gamma_credibility", {F(3), F(0.5), L({I(2), I(1), I(3)})}),
            "{'post_mean': 1.8, 'Z': 0.6, 'prior_mean': 1.5, 'post_alpha': 9.0, 'post_theta': 0.2}");
}

TEST(CredibilityChecksTest, ReservingInputsThatAreNotNumbers) {
  V T = L({L({F(100), F(200)}), L({F(100), F(0)})});
  EXPECT_EQ(run("act_expected_claims_method", {L({F(100)}), F(kNaN), L({F(10)})}),
            "Value: the expected loss ratio must lie between 0 and 500%");
  EXPECT_EQ(run("act_expected_claims_method", {L({F(kInf)}), F(0.5), L({F(10)})}),
            "Value: every premium must be positive");
  EXPECT_EQ(run("act_expected_claims_method", {L({F(100)}), F(0.5), L({F(kNaN)})}),
            "Value: every paid amount must be zero or positive");
  EXPECT_EQ(run("act_bornhuetter_ferguson", {T, L({F(500), F(500)}), F(kInf)}),
            "Value: the expected loss ratio must lie between 0 and 500%");
  EXPECT_EQ(run("act_cape_cod", {T, L({F(500), F(kNaN)})}), "Value: every premium must be positive");
  // An empty triangle never comes from the engine; the body refuses it itself.
  EXPECT_EQ(run("act_mack_standard_error", {L({})}), "Value: the triangle needs between 2 and 30 origin years");
  EXPECT_EQ(run("act_buhlmann_empirical", {L({})}),
            "Value: the data needs at least two risks (rows) and two periods (columns)");
  EXPECT_EQ(run("act_buhlmann_straub", {L({L({F(1), F(3)}), L({F(5), F(7)})}), L({})}),
            "Value: the exposures needs at least two risks (rows) and two periods (columns)");
}

TEST(CredibilityChecksTest, SquaresBeyondTheDoubleRangeAreRefused) {
  constexpr const char* kTooLarge = "Value: the result is too large to represent for these inputs";
  auto square = [](const V& x) { return show(body::run_body([&] { return bounded_square(x); })); };
  EXPECT_EQ(square(F(1.3e154)), "1.6899999999999998e+308");
  EXPECT_EQ(square(F(-1.4e154)), kTooLarge);
  // An infinite base is not an overflow of the power: it stays infinite.
  EXPECT_EQ(square(F(kInf)), "inf");
  EXPECT_EQ(square(F(1e-200)), "0.0");

  // Without the refusal, each of these ended in the runtime's Overflow error.
  EXPECT_EQ(run("act_limited_fluctuation_full_credibility", {F(0.9), F(1e-154)}), kTooLarge);
  EXPECT_EQ(run("act_buhlmann_empirical", {L({L({F(0), F(-1e155)}), L({F(0), F(1)})})}), kTooLarge);
}

TEST(CredibilityChecksTest, SwampingExposureIsRefused) {
  // M - sum m_i^2 / M rounds to exactly 0: before, a division by zero.
  EXPECT_EQ(run("act_buhlmann_straub", {L({L({F(1), F(3)}), L({F(5), F(7)})}),
                                        L({L({F(1e20), F(1e20)}), L({F(1), F(1)})})}),
            "Value: the exposures are too unequal to estimate the variance of the hypothetical means");
  // Very unequal exposures whose denominator stays above 0 go on to the
  // estimates, which here leave no credibility.
  EXPECT_EQ(run("act_buhlmann_straub", {L({L({F(1), F(3)}), L({F(5), F(7)})}),
                                        L({L({F(1e6), F(1e6)}), L({F(1), F(1)})})}),
            "Value: the estimated variance of the hypothetical means is not positive: no credibility (Z = 0)");
}

}  // namespace
}  // namespace qv::act
