/*
 * Checks variance_per_unit, which turns a second moment, a first moment and a number of years into
 * a variance, showing a difference at rounding level as 0.
 */
#include "life_insurance/variance_per_unit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

std::string variance(const V& second, const V& first, const V& years) {
  return show(body::run_body([&] { return variance_per_unit(second, first, years); }));
}

TEST(VariancePerUnitTest, RoundingNoiseOfACertainBenefitIsNoVariance) {
  const double v = 1.0 / 1.05;
  // (v*v)^8 and (v^8)^2 differ in their last bits.
  const double second = std::pow(v * v, 8);
  const double first = std::pow(v, 8);
  // Guards the premise: without a positive rounding excess, the zero result below would prove
  // nothing.
  ASSERT_GT(second - first * first, 0.0);
  EXPECT_EQ(variance(F(second), F(first), I(8)), "0.0");
  EXPECT_EQ(variance(F(first * first), F(first), I(8)), "0.0");
  EXPECT_EQ(variance(F(0.0), F(0.0), I(3)), "0.0");
}

TEST(VariancePerUnitTest, KeepsARealVariance) {
  EXPECT_EQ(variance(F(0.751089106428), F(0.865657827757), I(4)), show(F(0.751089106428 - 0.865657827757 * 0.865657827757).get()));
  // A small variance well above the rounding of the moments stays.
  EXPECT_EQ(variance(F(0.25 + 1e-12), F(0.5), I(4)), show(F((0.25 + 1e-12) - 0.25).get()));
  // 0.25 − 0.6^2 is negative, and that too shows as 0.
  EXPECT_EQ(variance(F(0.25), F(0.6), I(1)), "0.0");
}

}  // namespace
}  // namespace qv::act
