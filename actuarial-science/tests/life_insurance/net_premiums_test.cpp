/*
 * Checks the net premium bodies for whole life, term, limited payment and endowment cover. Each P
 * is the sum times the insurance value, divided by the annuity-due over which it is paid.
 */
#include "life_insurance/net_premiums.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// P = 1000 × 0.865657827757 / 2.8211856171 = 306.841854896, and for a three-year term 1000 ×
// 0.569484936832 / 2.51020408163 = 226.867982966. The open table is refused before the zero rate
// and sum.
TEST(NetPremiumsTest, WholeLifeAndTerm) {
  expect_cases(body_of("act_net_premium_whole_life"), {
      {"worked example", args({four_years(), F(0.05), F(1000)}),
       "{'P': 306.841854896, 'A': 0.865657827757, 'a_due': 2.8211856171}"},
      {"open table", args({L({F(0.1)}), F(0), F(0)}), kCloseMessage},
      {"sum 0", args({four_years(), F(0.05), F(0)}), kSumMessage},
  });
  expect_cases(body_of("act_net_premium_term"), {
      {"worked example", args({four_years(), F(0.05), I(3), F(1000)}),
       "{'P': 226.867982966, 'A1': 0.569484936832, 'a_due': 2.51020408163}"},
      {"whole table", args({four_years(), F(0.05), I(4), F(1000)}),
       "{'P': 306.841854896, 'A1': 0.865657827757, 'a_due': 2.8211856171}"},
      {"n 0", args({four_years(), F(0.05), I(0), F(1000)}), kTermMessage},
      {"sum 0", args({four_years(), F(0.05), I(3), F(0)}), kSumMessage},
  });
}

// Paying over h years divides by a_due_h: 865.657827757 / 1.85714285714 = 466.123445715 for h = 2,
// and h = 1 gives a single premium of 1000 A. h must be an integer from 1 up to the table length.
TEST(NetPremiumsTest, LimitedPayment) {
  const char* const kPeriod = "Value: the premium paying period h must be a whole number of at least 1";
  const char* const kOutlast = "Value: the premium paying period cannot outlast the table";
  expect_cases(body_of("act_net_premium_limited_pay"), {
      {"worked example", args({four_years(), F(0.05), I(2), F(1000)}),
       "{'P': 466.123445715, 'A': 0.865657827757, 'a_due_h': 1.85714285714}"},
      {"for life", args({four_years(), F(0.05), I(4), F(1000)}),
       "{'P': 306.841854896, 'A': 0.865657827757, 'a_due_h': 2.8211856171}"},
      {"single premium", args({four_years(), F(0.05), I(1), F(1000)}),
       "{'P': 865.657827757, 'A': 0.865657827757, 'a_due_h': 1.0}"},
      {"h 0", args({four_years(), F(0.05), I(0), F(1000)}), kPeriod},
      {"h a bool", args({four_years(), F(0.05), B(true), F(1000)}), kPeriod},
      {"h past the table", args({four_years(), F(0.05), I(5), F(1000)}), kOutlast},
      // The sum insured is looked at before the period.
      {"sum before h", args({four_years(), F(0.05), I(0), F(0)}), kSumMessage},
      {"table before everything", args({L({F(0.5)}), F(0), I(0), F(0)}), kCloseMessage},
  });
}

// With one entry of 0.3 and n = 1, the benefit falls at the end of year 1 whether the life dies or
// survives, so A = v and P = 1000 v. The bad entry with n = 9 is refused for the entry, so the
// table is checked before the term.
TEST(NetPremiumsTest, Endowment) {
  expect_cases(body_of("act_net_premium_endowment"), {
      {"worked example", args({four_years(), F(0.05), I(3), F(1000)}),
       "{'P': 350.754936121, 'A': 0.880466472303, 'a_due': 2.51020408163}"},
      // Past the term the entries are checked but change nothing.
      {"other entries past the term", args({L({F(0.1), F(0.2), F(0.5), F(0.3)}), F(0.05), I(3), F(1000)}),
       "{'P': 350.754936121, 'A': 0.880466472303, 'a_due': 2.51020408163}"},
      {"one year", args({L({F(0.3)}), F(0.05), I(1), F(1000)}),
       "{'P': 952.380952381, 'A': 0.952380952381, 'a_due': 1.0}"},
      {"n past the table", args({four_years(), F(0.05), I(5), F(1000)}), kCoverMessage},
      {"n 0", args({four_years(), F(0.05), I(0), F(1000)}), kTermMessage},
      {"entry before term", args({L({F(1.5)}), F(0.05), I(9), F(1000)}), kRangeMessage},
  });
}

}  // namespace
}  // namespace qv::act
