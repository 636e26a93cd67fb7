#include "life_insurance/deviation_per_unit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "support/life_table_expectations.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

struct Deviation {
  double first = 0.0;
  double second = 0.0;
  double deviation = 0.0;
};

// The two moments summed from the table as the bodies sum them, and the
// deviation per unit they give.
Deviation unit_deviation(std::initializer_list<double> q, double i, std::int64_t years, bool on_survival) {
  Deviation out;
  PyResult result = body::run_body([&] {
    V table = floats(q), rate = F(i), n = I(years);
    V v = 1.0 / (1.0 + rate);
    V first = body::unwrap(insurance_epv(table, v, n));
    V second = body::unwrap(insurance_epv(table, v * v, n));
    if (on_survival) {
      first = first + body::unwrap(pure_endowment_factor(table, v, n));
      second = second + body::unwrap(pure_endowment_factor(table, v * v, n));
    }
    out.first = body::to_double(first);
    out.second = body::to_double(second);
    return deviation_per_unit(second, first, {table, rate, n, on_survival});
  });
  out.deviation = as_double(result);
  return out;
}

struct CertainCase {
  const char* label;
  std::initializer_list<double> q;
  std::int64_t years;
  bool on_survival;
};

TEST(DeviationPerUnitTest, APaymentCertainInAmountAndTimeHasNone) {
  const CertainCase cases[] = {
      // (v*v)^8 and (v^8)^2 differ in their last bits.
      {"death certain in year 8", {0, 0, 0, 0, 0, 0, 0, 1}, 8, false},
      {"death certain in year 1", {1}, 1, false},
      {"the endowment of a table of zeros", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, true},
      {"death in year 1 under an endowment", {1, 0.5}, 2, true},
      {"nothing paid within the term", {0, 0, 0.5}, 2, false},
  };
  for (const CertainCase& c : cases) {
    EXPECT_EQ(unit_deviation(c.q, 0.05, c.years, c.on_survival).deviation, 0.0) << c.label;
  }
}

struct SmallCase {
  const char* label;
  std::initializer_list<double> q;
  double i;
  std::int64_t years;
  bool on_survival;
  double exact;  // recomputed at 60 digits from exact rationals of the inputs
};

// Variances within the moments' rounding that used to be shown as none.
TEST(DeviationPerUnitTest, KeepsEveryDigitOfADeviationWithinTheRounding) {
  const SmallCase cases[] = {
      {"ten years of q = 1e-15 under an endowment",
       {1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15}, 0.05, 10, true,
       1.91590970137067211e-08},
      {"ten years of q = 1e-16 under an endowment",
       {1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16}, 0.05, 10, true,
       6.05863844754437084e-09},
      // 1 + i rounds to 1: the moments cannot see the rate at all.
      {"a rate of 1e-16", {0.1, 0.2, 0.5, 1}, 1e-16, 4, false, 9.69329665284210365e-17},
      // The variance itself lies below the double range.
      {"subnormal death probabilities", {5e-324, 1e-323, 1.5e-323}, 0.05, 2, true, 1.00805385464175848e-163},
      {"death all but certain in year 1", {0.9999999999999999, 0.9999999999999999, 0.9999999999999999}, 0.05, 2,
       true, 4.77855425293583079e-10},
  };
  for (const SmallCase& c : cases) {
    const Deviation d = unit_deviation(c.q, c.i, c.years, c.on_survival);
    EXPECT_NEAR(d.deviation, c.exact, 1e-14 * c.exact) << c.label;
  }
}

TEST(DeviationPerUnitTest, ADeviationAboveTheRoundingIsTheMomentsOwn) {
  const Deviation d = unit_deviation({0.1, 0.2, 0.5, 1}, 0.05, 4, false);
  EXPECT_EQ(d.deviation, std::sqrt(d.second - d.first * d.first));
  // One year of q = 1e-300: a tiny variance, but far above the rounding.
  const Deviation tiny = unit_deviation({1e-300}, 0.05, 1, false);
  EXPECT_EQ(tiny.deviation, std::sqrt(tiny.second - tiny.first * tiny.first));
  EXPECT_GT(tiny.deviation, 0.0);
}

}  // namespace
}  // namespace qv::act
