#include "loss_models/severity_distributions.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support/body_values.hpp"
#include "support/finish_outputs.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

// The value as finish_outputs would show it: 12 significant digits.
std::string shown(const PyResult& r) {
  if (!r.ok()) return show(r);
  return show(clean_output_value(V(r.value())));
}

const V kExp = S("exponential");
const V kPareto = S("pareto");
const V kLogn = S("lognormal");

TEST(SeverityDistributionsTest, AtZero) {
  EXPECT_EQ(show(limited_expected_value(kExp, F(1000), F(0.0), F(0))), "0.0");
  EXPECT_EQ(show(limited_expected_value(kPareto, F(3), F(2000), F(0))), "0.0");
  EXPECT_EQ(show(limited_expected_value(kLogn, F(7), F(1), F(0))), "0.0");
  for (const V& law : {kExp, kPareto, kLogn}) EXPECT_EQ(show(severity_survival(law, F(3), F(1), F(0))), "1.0");
}

TEST(SeverityDistributionsTest, AtInfinityTheMean) {
  EXPECT_EQ(show(limited_expected_value(kExp, F(1000), F(0.0), F(kInf))), "1000.0");
  EXPECT_EQ(show(limited_expected_value(kPareto, F(3), F(2000), F(kInf))), "1000.0");
  EXPECT_EQ(show(limited_expected_value(kLogn, F(7), F(1), F(kInf))), show(PyValue::flt(std::exp(7.5))));
}

TEST(SeverityDistributionsTest, DocumentedFigures) {
  EXPECT_EQ(shown(limited_expected_value(kExp, F(1000), F(0.0), F(500))), "393.469340287");
  EXPECT_EQ(shown(severity_survival(kExp, F(1000), F(0.0), F(500))), "0.606530659713");
  EXPECT_EQ(shown(limited_expected_value(kPareto, F(3), F(2000), F(500))), "360.0");
  EXPECT_EQ(shown(severity_survival(kPareto, F(3), F(2000), F(500))), "0.512");
  // independent computation: the integral of the survival function from 0 to
  // 1000 and 1 - Phi((ln 1000 - 7)/1), in 50-digit arithmetic (mpmath).
  EXPECT_EQ(shown(limited_expected_value(kLogn, F(7), F(1), F(1000))), "785.105920222");
  EXPECT_EQ(shown(severity_survival(kLogn, F(7), F(1), F(1000))), "0.536748196374");
}

TEST(SeverityDistributionsTest, LognormalFarTail) {
  // (ln x - mu)/sigma = 10: the tail comes from erfc, not 1 - Phi.
  const double x = std::exp(10.0);
  const double s = as_double(severity_survival(kLogn, F(0), F(1), F(x)));
  EXPECT_NEAR(s / 7.6198530241605e-24, 1.0, 1e-9);
  // Beyond about 38.5 it is 0.0 and the limited expected value is the mean.
  EXPECT_EQ(as_double(severity_survival(kLogn, F(0), F(1), F(std::exp(39.0)))), 0.0);
  EXPECT_EQ(as_double(limited_expected_value(kLogn, F(0), F(1), F(std::exp(39.0)))), std::exp(0.5));
}

TEST(SeverityDistributionsTest, ParetoPastTheLargestDouble) {
  // theta + x beyond the doubles: S = (1 + 1e300/theta)^-3, not 0.
  const double s = as_double(severity_survival(kPareto, F(3), F(1.7976931348623157e308), F(1e300)));
  EXPECT_NEAR(s / 0.9999999833119462, 1.0, 1e-15);
  // theta/(alpha - 1) = 2e308, yet E[min(X, x)] = 2e308 (1 - 2^-0.5) is a double.
  const double lev = as_double(limited_expected_value(kPareto, F(1.5), F(1e308), F(1e308)));
  EXPECT_NEAR(lev / 5.857864376269049e307, 1.0, 1e-15);
}

TEST(SeverityDistributionsTest, AnyOtherNameIsLognormal) {
  const PyResult capital = severity_survival(S("Exponential"), F(7), F(1), F(1000));
  EXPECT_EQ(show(capital), show(severity_survival(kLogn, F(7), F(1), F(1000))));
}

TEST(SeverityDistributionsTest, ExpectedExcessAddsToTheMean) {
  // E[X ∧ x] + E[(X - x)+] = E[X] where nothing cancels.
  struct Law {
    V name;
    double a, b, x;
  };
  const Law laws[] = {{kExp, 1000, 0.0, 500}, {kPareto, 3, 2000, 500}, {kLogn, 5, 0.5, 100}, {kLogn, 7, 1, 1000}};
  for (const Law& l : laws) {
    const double lev = as_double(limited_expected_value(l.name, F(l.a), F(l.b), F(l.x)));
    const double excess = as_double(expected_excess(l.name, F(l.a), F(l.b), F(l.x)));
    const double mean = as_double(limited_expected_value(l.name, F(l.a), F(l.b), F(kInf)));
    EXPECT_NEAR((lev + excess) / mean, 1.0, 1e-14) << show(l.name.get());
  }
  EXPECT_EQ(as_double(expected_excess(kLogn, F(5), F(0.5), F(0))), std::exp(5.125));
  // Far out the excess keeps its digits: theta e^(-x/theta).
  EXPECT_EQ(as_double(expected_excess(kExp, F(1), F(0.0), F(100))), std::exp(-100.0));
}

}  // namespace
}  // namespace qv::act
