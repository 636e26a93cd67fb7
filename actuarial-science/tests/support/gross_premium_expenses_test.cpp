#include "support/gross_premium_expenses.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

const char* const kSum = "Value: the sum insured S must be a positive number";
const char* const kInitial = "Value: the initial expense fraction e0 must be a fraction between 0 and 1";
const char* const kRenewal = "Value: the renewal expense fraction r must be a fraction between 0 and 1";
const char* const kFinite = "Value: every input must be a finite number";
const char* const kExpenses =
    "Value: the per-policy expense c and the settlement expense E must be zero or positive";

TEST(GrossPremiumExpensesTest, ChecksTheExpensesInOrder) {
  struct Case {
    const char* label;
    V S, e0, r, c, E;
    std::string want;
  } cases[] = {
      {"all sound", F(1000), F(0.4), F(0.05), F(10), F(20), "None"},
      {"every expense 0", F(1000), F(0), F(0), F(0), F(0), "None"},
      {"int inputs", I(1000), I(0), I(0), I(10), I(20), "None"},
      {"S 0", F(0), F(0.4), F(0.05), F(10), F(20), kSum},
      {"S NaN", F(kNaN), F(0.4), F(0.05), F(10), F(20), kSum},
      {"e0 1", F(1000), F(1), F(0.05), F(10), F(20), kInitial},
      {"e0 negative", F(1000), F(-0.01), F(0.05), F(10), F(20), kInitial},
      {"e0 infinite", F(1000), F(kInf), F(0.05), F(10), F(20), kFinite},
      {"e0 a bool", F(1000), B(false), F(0.05), F(10), F(20), kFinite},
      {"r 1", F(1000), F(0.4), F(1), F(10), F(20), kRenewal},
      {"r NaN", F(1000), F(0.4), F(kNaN), F(10), F(20), kFinite},
      {"c negative", F(1000), F(0.4), F(0.05), F(-1), F(20), kExpenses},
      {"E negative", F(1000), F(0.4), F(0.05), F(10), F(-1), kExpenses},
      {"E infinite", F(1000), F(0.4), F(0.05), F(10), F(kInf), kExpenses},
      // The first failing check decides.
      {"S before e0", F(-1), F(2), F(2), F(-1), F(-1), kSum},
      {"e0 before r", F(1000), F(2), F(2), F(-1), F(-1), kInitial},
      {"r before c", F(1000), F(0.4), F(2), F(-1), F(-1), kRenewal},
  };
  for (const Case& c : cases) EXPECT_EQ(show(check_expense_inputs(c.S, c.e0, c.r, c.c, c.E)), c.want) << c.label;
}

// (G, A, ä), unrounded. Figures from a direct evaluation of the same sums in
// double precision; the exact rational values agree to the last digit shown
// by the procedure's twelve.
TEST(GrossPremiumExpensesTest, PremiumWithItsInsuranceAndAnnuity) {
  V small = L({F(0.1), F(0.2), F(0.5), F(1)});
  struct Case {
    const char* label;
    V q, i, S, e0, r, c, E;
    std::string want;
  } cases[] = {
      {"four-year table", small, F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20),
       "(391.04439373447167, 0.865657827756953, 2.8211856171039846)"},
      {"seven-year table", L({F(0.02), F(0.03), F(0.05), F(0.08), F(0.15), F(0.3), F(1)}), F(0.04), F(100000),
       F(0.6), F(0.03), F(50), F(200), "(17486.053364546962, 0.7959485010688863, 5.3053389722089435)"},
      // No expenses: G is the net premium S A / ä.
      {"no expenses", small, F(0.05), F(1000), F(0), F(0), F(0), F(0),
       "(306.84185489559235, 0.865657827756953, 2.8211856171039846)"},
      // Certain death in the first year: ä = 1, A = v, G = ((S + E) v + c) / (1 - e0).
      {"one-year table", L({F(1)}), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20),
       "(1635.714285714286, 0.9523809523809523, 1.0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(show(gross_premium_with_expenses(c.q, c.i, c.S, c.e0, c.r, c.c, c.E)), c.want) << c.label;
  }
}

TEST(GrossPremiumExpensesTest, RefusesAPremiumTheLoadingsTake) {
  // Unreachable through the checks (den >= 1 - e0 > 0); a caller that skips
  // them meets the refusal, not a division by zero or a negative premium.
  const std::string kTaken = "Value: the expense loadings take the whole premium";
  V q = L({F(1)});
  EXPECT_EQ(show(gross_premium_with_expenses(q, F(0.05), F(1000), F(1), F(0), F(0), F(0))), kTaken);
  EXPECT_EQ(show(gross_premium_with_expenses(q, F(0.05), F(1000), F(2), F(0), F(0), F(0))), kTaken);
  EXPECT_EQ(show(gross_premium_with_expenses(q, F(0.05), F(1000), F(kNaN), F(0), F(0), F(0))), kTaken);
}

TEST(GrossPremiumExpensesTest, PassesRuntimeErrorsOn) {
  EXPECT_EQ(show(gross_premium_with_expenses(L({S("x")}), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20))),
            "Type: unsupported operand for -");
}

}  // namespace
}  // namespace qv::act
