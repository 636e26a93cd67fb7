// Division by a quantity built from a triangle's factors: a divisor the
// doubles lost to 0 is refused, saying whether a column sum overflowed or
// a value underflowed.
#include "credibility/development_quotient.hpp"

#include <gtest/gtest.h>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

constexpr const char* kTooSmall = "Value: an intermediate value is too small to represent for these inputs";
constexpr const char* kTooLarge = "Value: the result is too large to represent for these inputs";

V triangle(double first, double second) {
  return L({L({F(first), F(150), F(175)}), L({F(second), F(168), F(0)}), L({F(120), F(0), F(0)})});
}

TEST(DevelopmentQuotientTest, RefusesOnlyAVanishedDivisor) {
  struct Case {
    const char* label;
    double divisor;
    V T;
    const char* expected;
  };
  const Case cases[] = {
      {"ordinary", 4.0, triangle(100, 110), "0.25"},
      // A subnormal divisor is a double: the quotient overflows to inf, which
      // the runner refuses as an output, not here.
      {"subnormal divisor", 5e-324, triangle(100, 110), "inf"},
      {"underflowed divisor", 0.0, triangle(100, 110), kTooSmall},
      {"negative zero", -0.0, triangle(100, 110), kTooSmall},
      // The sum of age 0 over the two origin years that enter f_0 is infinite.
      {"overflowed column", 0.0, triangle(1e308, 1e308), kTooLarge},
      // The last origin year does not enter f_0: its amount adds nothing.
      {"large amount outside the sums", 0.0, L({L({F(100), F(150)}), L({F(1.7976931348623157e308), F(0)})}),
       kTooSmall},
  };
  for (const Case& c : cases) {
    auto quotient = [&] { return development_quotient(F(1.0), F(c.divisor), c.T); };
    EXPECT_EQ(show(body::run_body(quotient)), c.expected) << c.label;
  }
}

}  // namespace
}  // namespace qv::act
