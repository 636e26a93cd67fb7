/*
 * Checks the whole-life and temporary life annuity bodies against worked values, certain-death
 * tables, and refusals of the rate, payment, term and table.
 */
#include "life_insurance/life_annuities.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// Certain death in year 3 gives three sure payments, a_due = 1 + v + v^2 = 2.85941043084 at 5%,
// and a_imm is a_due − 1 in each case. A zero rate with a zero payment is refused for the rate, so
// the rate is checked first.
TEST(LifeAnnuitiesTest, WholeLife) {
  expect_cases(body_of("act_whole_life_annuity"), {
      {"worked example", args({four_years(), F(0.05), F(1000)}),
       "{'a_due': 2.8211856171, 'a_imm': 1.8211856171, 'EPV': 2821.1856171, 'sd': 872.355183912}"},
      {"one-entry table", args({L({F(1)}), F(0.05), F(250)}),
       "{'a_due': 1.0, 'a_imm': 0.0, 'EPV': 250.0, 'sd': 0.0}"},
      // Three payments for certain; the plain difference of the moments left a deviation.
      {"certain death in year 3", args({L({F(0), F(0), F(1)}), F(0.05), F(1000)}),
       "{'a_due': 2.85941043084, 'a_imm': 1.85941043084, 'EPV': 2859.41043084, 'sd': 0.0}"},
      {"open table", args({L({F(0.1), F(0.2)}), F(0.05), F(1000)}), kCloseMessage},
      {"rate 1", args({four_years(), F(1), F(1000)}), kRateMessage},
      {"payment negative", args({four_years(), F(0.05), F(-1)}), kPaymentMessage},
      {"payment a bool", args({four_years(), F(0.05), B(true)}), kPaymentMessage},
      {"rate before payment", args({four_years(), F(0), F(0)}), kRateMessage},
  });
}

// For one year with entry 0.5, a_due is the single payment at issue, 1, and a_imm = v × 0.5 =
// 0.47619047619. A payment of 0 is refused, so the payment must be positive.
TEST(LifeAnnuitiesTest, Temporary) {
  expect_cases(body_of("act_temporary_annuity"), {
      {"worked example", args({four_years(), F(0.05), I(3), F(1000)}),
       "{'a_due': 2.51020408163, 'a_imm': 1.8211856171, 'EPV': 2510.20408163}"},
      // The immediate annuity for n is the annuity-due for n + 1, less 1.
      {"whole table", args({four_years(), F(0.05), I(4), F(1000)}),
       "{'a_due': 2.8211856171, 'a_imm': 1.8211856171, 'EPV': 2821.1856171}"},
      {"one year", args({L({F(0.5)}), F(0.05), I(1), F(1000)}),
       "{'a_due': 1.0, 'a_imm': 0.47619047619, 'EPV': 1000.0}"},
      {"n 0", args({four_years(), F(0.05), I(0), F(1000)}), kTermMessage},
      {"n past the table", args({four_years(), F(0.05), I(5), F(1000)}), kCoverMessage},
      {"payment 0", args({four_years(), F(0.05), I(3), F(0)}), kPaymentMessage},
  });
}

}  // namespace
}  // namespace qv::act
