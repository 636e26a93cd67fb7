#include "support/normal_distribution.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/finish_outputs.hpp"
#include "py/work.hpp"
#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

struct NormalCase {
  V x;
  std::string want;
};

TEST(NormalDistributionTest, DistributionFunction) {
  NormalCase cases[] = {
      {I(0), "0.5"},
      {F(1.96), "0.9750021048517795"},
      {F(-1.96), "0.024997895148220435"},
      {F(kInf), "1.0"},
      {F(-kInf), "0.0"},
      {F(kNaN), "nan"},
      {S("1.96"), "Type: unsupported operand for unary -"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(normal_cdf(c.x)), c.want) << py_repr(c.x.get());
}

TEST(NormalDistributionTest, Density) {
  NormalCase cases[] = {
      {I(0), "0.3989422804014327"},
      {F(1.0), "0.24197072451914337"},
      {F(-1.0), "0.24197072451914337"},
      {F(kInf), "0.0"},
      {F(kNaN), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(normal_density(c.x)), c.want) << py_repr(c.x.get());
}

TEST(NormalDistributionTest, QuantileToTwelveDigitsInEveryRegion) {
  NormalCase cases[] = {
      {F(0.5), "0.0"},
      {F(0.95), "1.64485362695"},
      {F(0.975), "1.95996398454"},
      {F(0.995), "2.57582930355"},
      {F(0.02425), "-1.97296105131"},  // the split point belongs to the central region
      {F(1e-10), "-6.3613409024"},     // lower tail
      {F(0.9999), "3.71901648546"},    // upper tail
      {F(0.05), "-1.64485362695"},
  };
  for (const auto& c : cases) {
    PyResult x = normal_quantile(c.x);
    ASSERT_TRUE(x.ok()) << show(x);
    EXPECT_EQ(show(clean_output_value(x.value())), c.want) << py_repr(c.x.get());
  }
}

TEST(NormalDistributionTest, QuantileInvertsTheDistributionFunction) {
  for (double p : {1e-300, 1e-10, 0.001, 0.02425, 0.3, 0.7, 0.97575, 0.999, 1.0 - 1e-12}) {
    PyResult x = normal_quantile(F(p));
    ASSERT_TRUE(x.ok()) << p;
    double back = as_double(normal_cdf(x.value()));
    EXPECT_NEAR(back, p, 1e-15 + 1e-12 * p) << p;
  }
}

// z with P(|Z| <= z) = p, to twelve digits against 40-digit arithmetic. Near
// 1 and near 0 the digits come from 1 - p and from p itself, which forming
// (1 + p) / 2 would round away.
TEST(NormalDistributionTest, TwoSidedQuantileKeepsTheDigitsOfPNearZeroAndOne) {
  NormalCase cases[] = {
      {F(0.9), "1.64485362695"},
      {F(0.95), "1.95996398454"},
      {F(0.99), "2.57582930355"},
      {F(0.5), "0.674489750196"},
      {F(0.3), "0.385320466408"},  // below 1/2: measured from the median
      {F(0.1), "0.125661346855"},
      {F(0.999999999999), "7.13050989288"},
      {F(0.999999999999999), "8.02695701803"},
      {F(0.9999999999999999), "8.29236107581"},  // the largest double below 1
      {F(1e-4), "0.00012533141406"},
      {F(1e-10), "1.25331413732e-10"},
      {F(1e-300), "1.25331413732e-300"},
      {F(2.2250738585072014e-308), "2.78871652344e-308"},  // the smallest normal double
  };
  for (const auto& c : cases) {
    PyResult x = normal_two_sided_quantile(c.x);
    ASSERT_TRUE(x.ok()) << show(x);
    EXPECT_EQ(show(clean_output_value(x.value())), c.want) << py_repr(c.x.get());
  }
}

TEST(NormalDistributionTest, QuantileRefusesAnythingButAProbability) {
  for (auto quantile : {normal_quantile, normal_two_sided_quantile}) {
    for (V p : {I(0), I(1), F(0.0), F(1.0), F(-0.5), F(1.5), F(kNaN), F(kInf), B(true), Q(1, 2), S("0.5")})
      EXPECT_EQ(show(quantile(p)), "Value: a probability must lie strictly between 0 and 1") << py_repr(p.get());
  }
}

// Every step is a runtime operation, so the runtime counts each one.
TEST(NormalDistributionTest, EveryArithmeticStepIsARuntimeStep) {
  auto steps = [](auto f, const V& x) {
    std::uint64_t before = work_steps();
    EXPECT_TRUE(f(x).ok());
    return work_steps() - before;
  };
  // Unary minus and the math functions count none.
  EXPECT_EQ(steps(normal_cdf, F(1.0)), 2u);      // /, 0.5 *
  EXPECT_EQ(steps(normal_density, F(1.0)), 4u);  // * x, * x, 2.0 * pi, /
  // The quantile: 2 range comparisons, then the region tests and the
  // approximation, then three Halley steps of 14 (p < 0.5) or 15 operations.
  // The split point itself takes the central road.
  struct Count {
    double p;
    std::uint64_t steps;
  } counts[] = {
      {1e-10, 2 + 1 + 20 + 3 * 14},
      {0.02425, 2 + 3 + 24 + 3 * 14},
      {0.95, 2 + 3 + 24 + 3 * 15},
      {0.9999, 2 + 3 + 21 + 3 * 15},
  };
  for (const auto& c : counts) EXPECT_EQ(steps(normal_quantile, F(c.p)), c.steps) << c.p;
}

}  // namespace
}  // namespace qv::act
