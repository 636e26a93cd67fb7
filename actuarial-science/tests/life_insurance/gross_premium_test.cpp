/*
 * Checks the gross premium body, whose result gives G, the net premium P and the loading G − P,
 * against worked values and refusals.
 */
#include "life_insurance/gross_premium.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// The loading is G − P: 1635.71428571 − 952.380952381 = 683.333333333 for the one-entry table, and
// with every expense 0, G equals P. A zero rate with every expense also bad is refused for the
// rate, so the rate is checked first.
TEST(GrossPremiumTest, PremiumNetPremiumAndLoading) {
  // e0 equal to 1 is itself refused with this message.
  const char* const kTaken = "Value: the initial expense fraction e0 must be a fraction between 0 and 1";
  expect_cases(body_of("act_gross_premium"), {
      {"worked example", args({four_years(), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20)}),
       "{'G': 391.044393734, 'P': 306.841854896, 'loading': 84.2025388389}"},
      {"one-entry table", args({L({F(1)}), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20)}),
       "{'G': 1635.71428571, 'P': 952.380952381, 'loading': 683.333333333}"},
      {"no expenses", args({four_years(), F(0.05), F(1000), F(0), F(0), F(0), F(0)}),
       "{'G': 306.841854896, 'P': 306.841854896, 'loading': 0.0}"},
      {"open table", args({L({F(0.5)}), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20)}), kCloseMessage},
      {"rate before expenses", args({four_years(), F(0), F(0), F(1), F(1), F(-1), F(-1)}), kRateMessage},
      {"e0 1", args({four_years(), F(0.05), F(1000), F(1), F(0.05), F(10), F(20)}), kTaken},
  });
}

}  // namespace
}  // namespace qv::act
