// The checks of loss triangles and origin premiums, and the development
// factors, on values the engine never hands over as well as the usual ones.
#include "credibility/loss_triangle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "credibility/development_factors.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

V row_of(std::initializer_list<double> cells) {
  V row = L({});
  for (double c : cells) body::append(row, F(c));
  return row;
}

std::string checked(const V& T) {
  return show(body::run_body([&] { return check_triangle(T); }));
}

constexpr const char* kTriangleSize = "Value: the triangle needs between 2 and 30 origin years";

TEST(LossTriangleTest, EmptyTableGetsTheSizeMessageWithoutAnIndexError) {
  // The engine's matrix input refuses an empty table first; the check does
  // not rely on that.
  EXPECT_EQ(checked(L({})), kTriangleSize);
  EXPECT_EQ(checked(L({row_of({})})), kTriangleSize);
}

TEST(LossTriangleTest, CellsThatAreNotNumbers) {
  constexpr const char* kNotNumber = "Value: every cell must be a number";
  EXPECT_EQ(checked(L({row_of({100, kNaN}), row_of({110, 0})})), kNotNumber);
  EXPECT_EQ(checked(L({row_of({100, 150}), row_of({110, kInf})})), kNotNumber);
  // A bool is not a number, even below the diagonal where 0 is expected.
  EXPECT_EQ(checked(L({row_of({100, 150}), L({F(110), B(false)})})), kNotNumber);
  // Whole numbers pass, as the cells of a typed triangle could be.
  EXPECT_EQ(checked(L({L({I(100), I(150)}), L({I(110), I(0)})})), "2");
}

TEST(LossTriangleTest, ScanOrderDecidesTheMessage) {
  // Row 0's NaN comes before row 1's bad position.
  EXPECT_EQ(checked(L({row_of({100, kNaN, 0}), row_of({110, 0, 5}), row_of({0, 0, 0})})),
            "Value: every cell must be a number");
  // A ragged row is found when its turn comes, after the cells before it.
  EXPECT_EQ(checked(L({row_of({100, 150}), row_of({110})})),
            "Value: the triangle must be square (unknown cells written as 0)");
  EXPECT_EQ(checked(L({row_of({-100, 150}), row_of({110})})),
            "Value: every known cumulative amount must be positive");
  // -0.0 below the diagonal is a 0.
  EXPECT_EQ(checked(L({row_of({100, 150}), row_of({110, -0.0})})), "2");
}

TEST(LossTriangleTest, OriginPremiums) {
  auto premiums = [](const V& P, int n) {
    return show(body::run_body([&] {
      check_origin_premiums(P, I(n));
      return V();
    }));
  };
  EXPECT_EQ(premiums(L({F(1000), F(1100), F(1200)}), 3), "None");
  EXPECT_EQ(premiums(L({F(1000), F(1100)}), 3), "Value: give one premium (exposure) for every origin year");
  EXPECT_EQ(premiums(L({F(1000), F(kNaN), F(0)}), 3), "Value: every premium must be positive");
  EXPECT_EQ(premiums(L({F(1000), F(kInf), F(1)}), 3), "Value: every premium must be positive");
}

TEST(DevelopmentFactorsTest, BothEstimatorsOnTheThreeYearTriangle) {
  V T = L({row_of({100, 150, 175}), row_of({110, 168, 0}), row_of({120, 0, 0})});
  EXPECT_EQ(show(body::run_body([&] { return development_factors(T, B(false)); })),
            "([1.5142857142857142, 1.1666666666666667], [1.7666666666666668, 1.1666666666666667, 1.0])");
  // The simple average lies slightly below 318/210; the last factor rests
  // on origin year 0 alone under both.
  EXPECT_EQ(show(body::run_body([&] { return development_factors(T, B(true)); })),
            "([1.5136363636363637, 1.1666666666666667], [1.765909090909091, 1.1666666666666667, 1.0])");
  // The last ultimate carries the rounding of the factors' product, which
  // the output's 12 significant digits remove.
  EXPECT_EQ(show(body::run_body([&] {
              auto [ldf, cdf] = body::unpack<2>(development_factors(T, B(false)));
              return project_to_ultimate(T, cdf);
            })),
            "([175.0, 168.0, 120.0], [175.0, 196.0, 212.00000000000003])");
}

TEST(DevelopmentFactorsTest, AnyTruthyValueSelectsTheSimpleAverage) {
  V T = L({row_of({100, 150}), row_of({110, 0})});
  EXPECT_EQ(show(body::run_body([&] { return development_factors(T, I(1)); })), "([1.5], [1.5, 1.0])");
  EXPECT_EQ(show(body::run_body([&] { return development_factors(T, None()); })), "([1.5], [1.5, 1.0])");
}

}  // namespace
}  // namespace qv::act
