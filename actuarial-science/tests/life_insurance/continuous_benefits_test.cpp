/*
 * Checks the continuous whole-life insurance body under UDD on a table of death probabilities and
 * a rate, including tables that must close with a q of 1 and refusals of bad rates.
 */
#include "life_insurance/continuous_benefits.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// Under UDD A_bar equals A times i / delta: for the one-entry table 0.952381 * 0.05 / ln 1.05 =
// 0.975997, and a_bar = (1 - A_bar) / delta = 0.49197.
TEST(ContinuousBenefitsTest, InsuranceAndAnnuityUnderUdd) {
  expect_cases(body_of("act_continuous_insurance_udd"), {
      {"worked example", args({four_years(), F(0.05)}),
       "{'A_bar': 0.887123298818, 'A': 0.865657827757, 'a_bar': 2.31351345304}"},
      {"one-entry table", args({L({F(1)}), F(0.05)}),
       "{'A_bar': 0.975996872109, 'A': 0.952380952381, 'a_bar': 0.491966532592}"},
      // After a q of 1 the later entries add nothing.
      {"an early 1", args({L({F(0.1), F(1), F(0.3), F(1)}), F(0.05)}),
       "{'A_bar': 0.934168434733, 'A': 0.91156462585, 'a_bar': 1.34927943752}"},
      {"last entry 0.999", args({L({F(0.1), F(0.999)}), F(0.05)}), kCloseMessage},
      {"last entry above 1", args({L({F(0.1), F(1.000001)}), F(0.05)}), kRangeMessage},
      // The closing 1 is compared as a number.
      {"last entry the int 1", args({L({F(0.1), I(1)}), F(0.05)}),
       "{'A_bar': 0.934168434733, 'A': 0.91156462585, 'a_bar': 1.34927943752}"},
      {"rate 0", args({four_years(), F(0)}), kRateMessage},
      {"rate 1", args({four_years(), F(1)}), kRateMessage},
  });
}

}  // namespace
}  // namespace qv::act
