/*
 * Checks the loss-at-issue body: the mean, the standard deviation and the probability of a
 * positive loss, for sum S and premium P.
 */
#include "life_insurance/loss_at_issue.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// mean = S A − P a_due, so 865.657827757 − 450 × 2.8211856171 = −403.87569994. sd = (S + P/d)
// times the per-unit sd; with 1/d = 21 at 5%, (1000 + 450 × 21) × 0.0415407230434 = 434.100555804.
TEST(LossAtIssueTest, MeanDeviationAndProbabilityOfLoss) {
  const char* const kAmounts = "Value: the sum insured S and the premium P must be a positive number";
  expect_cases(body_of("act_loss_at_issue"), {
      // A loss for K = 0 and 1 only: 0.1 + 0.9 x 0.2.
      {"worked example", args({four_years(), F(0.05), F(1000), F(450)}),
       "{'mean': -403.87569994, 'sd': 434.100555804, 'prob_loss': 0.28}"},
      {"certain death, premium below S v", args({L({F(1)}), F(0.05), F(1000), F(900)}),
       "{'mean': 52.380952381, 'sd': 0.0, 'prob_loss': 1.0}"},
      {"certain death, premium above S v", args({L({F(1)}), F(0.05), F(1000), F(960)}),
       "{'mean': -7.61904761905, 'sd': 0.0, 'prob_loss': 0.0}"},
      {"a premium too small for any K", args({four_years(), F(0.05), F(1000), F(1)}),
       "{'mean': 862.83664214, 'sd': 42.4130782273, 'prob_loss': 1.0}"},
      {"premium 0", args({four_years(), F(0.05), F(1000), F(0)}), kAmounts},
      {"sum NaN", args({four_years(), F(0.05), F(kNaN), F(450)}), kAmounts},
      {"rate before amounts", args({four_years(), F(1), F(0), F(0)}), kRateMessage},
      {"open table", args({L({F(0.5)}), F(0.05), F(1000), F(450)}), kCloseMessage},
  });
}

}  // namespace
}  // namespace qv::act
