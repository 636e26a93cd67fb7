// The range rule of the loss-reserving amounts: what passes unchanged and
// which way a refused amount left the doubles.
#include "credibility/development_range.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

// The two intermediate messages name the direction in which an amount left the normal doubles.
// kResultTooLarge is what development_output gives for a final value beyond them, while a
// subnormal output still gets kTooSmall.
constexpr const char* kTooSmall = "Value: an intermediate value is too small to represent for these inputs";
constexpr const char* kTooLarge = "Value: an intermediate value is too large to represent for these inputs";
constexpr const char* kResultTooLarge = "Value: the result is too large to represent for these inputs";
// kMax is the largest finite double: development_amount passes it unchanged, and only inf or NaN
// beyond it is refused.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMin = std::numeric_limits<double>::min();  // the smallest normal double
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(DevelopmentRangeTest, RefusesAnAmountWhereItLeavesTheDoubles) {

  struct Case {
    const char* label;
    // Each amount is wrapped in a function so that run_body evaluates it and show prints either
    // the value or the refusal message.
    std::function<body::V()> amount;
    const char* expected;
  };
  // Worked numbers: kMin*4/4 is exactly kMin and passes, 1e-300/1e10 = 1e-310 is subnormal and
  // 5e-324/3 rounds to 0, and both are refused as too small. 0/1e-300 is an exact 0 and passes.
  // 1e300/1e-10, 1e200*1e200 and (1e160)^2 all exceed kMax, while 1e-200*1e-110 and (1e-160)^2
  // fall below kMin.
  const Case cases[] = {
      {"ordinary quotient", [] { return development_quotient(F(318), F(210)); }, "1.5142857142857142"},
      {"smallest normal quotient", [] { return development_quotient(F(kMin * 4), F(4)); }, "2.2250738585072014e-308"},
      {"subnormal quotient", [] { return development_quotient(F(1e-300), F(1e10)); }, kTooSmall},
      {"quotient lost to 0", [] { return development_quotient(F(5e-324), F(3)); }, kTooSmall},
      {"quotient beyond the doubles", [] { return development_quotient(F(1e300), F(1e-10)); }, kTooLarge},
      {"zero numerator is an exact 0", [] { return development_quotient(F(0.0), F(1e-300)); }, "0.0"},
      {"product beyond the doubles", [] { return development_product(F(1e200), F(1e200)); }, kTooLarge},
      {"subnormal product", [] { return development_product(F(1e-200), F(1e-110)); }, kTooSmall},
      {"product with a zero factor", [] { return development_product(F(1e-300), F(0.0)); }, "0.0"},
      {"square that overflows", [] { return development_square(F(1e160)); }, kTooLarge},
      {"square below the normal doubles", [] { return development_square(F(1e-160)); }, kTooSmall},
      {"square of 0", [] { return development_square(F(0.0)); }, "0.0"},
      {"amount at the largest double", [] { return development_amount(F(kMax)); }, "1.7976931348623157e+308"},
      {"infinite amount", [] { return development_amount(F(inf)); }, kTooLarge},
      {"NaN amount, from inf / inf", [] { return development_amount(F(inf) / F(inf)); }, kTooLarge},
      // Adding below the normal doubles is exact: a sum is only refused
      // beyond the largest double.
      {"subnormal sum", [] { return development_sum(F(5e-324)); }, "5e-324"},
      {"infinite sum", [] { return development_sum(F(kMax) + F(kMax)); }, kTooLarge},
      {"output beyond the doubles", [] { return development_output(F(inf)); }, kResultTooLarge},
      {"subnormal output", [] { return development_output(F(1e-310)); }, kTooSmall},
  };
  // The label names the failing case, since all cases share one expectation.
  for (const Case& c : cases) EXPECT_EQ(show(body::run_body(c.amount)), c.expected) << c.label;
}

// column_sum(T, I(0), k) adds column 0 over the first k origin years. With k = 2, 100 + kMax
// rounds back to kMax, so the sum stays finite and is not refused.
TEST(DevelopmentRangeTest, ColumnSumAddsTheOriginYearsThatEnter) {
  const V T = L({L({F(100), F(150)}), L({F(1.7976931348623157e308), F(0)})});
  EXPECT_EQ(show(body::run_body([&] { return column_sum(T, I(0), 1); })), "100.0");
  EXPECT_EQ(show(body::run_body([&] { return column_sum(T, I(0), 2); })), "1.7976931348623157e+308");
}

}  // namespace
}  // namespace qv::act
