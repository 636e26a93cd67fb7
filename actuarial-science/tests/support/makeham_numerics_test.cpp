#include "support/makeham_numerics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

#include "py/work.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

// Half the spacing of the doubles just below 1.
constexpr double kRounding = 0x1p-53;

const std::string kBeyondReach = std::string("Value: ") + kMakehamBeyondReach;

TEST(MakehamNumericsTest, ParameterChecksInTheirOrder) {
  struct Case {
    const char* label;
    V A, B, c, x, t;
    std::string want;
  } cases[] = {
      {"valid", F(0.00022), F(2.7e-06), F(1.124), F(60), F(10), "None"},
      {"A first", F(-0.001), F(0.5), F(1.124), F(60), F(10), "Value: Makeham's A must be zero or positive"},
      {"A NaN", F(kNaN), F(2.7e-06), F(1.124), F(60), F(10), "Value: Makeham's A must be zero or positive"},
      {"B = 0", F(0.0), F(0.0), F(1.124), F(60), F(10), "Value: B must lie between 0 and 0.1"},
      {"B = 0.1", F(0.0), F(0.1), F(1.124), F(60), F(10), "Value: B must lie between 0 and 0.1"},
      {"B = 0.0999", F(0.0), F(0.0999), F(1.124), F(60), F(10), "None"},
      {"B a bool", F(0.0), B(true), F(1.124), F(60), F(10), "Value: B must lie between 0 and 0.1"},
      {"c = 1", F(0.0), F(0.001), F(1.0), F(60), F(10), "Value: c must lie between 1 and 1.5"},
      {"c = 1.5", F(0.0), F(0.001), F(1.5), F(60), F(10), "Value: c must lie between 1 and 1.5"},
      {"A = 0.1 after B and c", F(0.1), F(0.001), F(1.1), F(60), F(10), "Value: A must lie below 0.1"},
      {"A = 0.1, B bad", F(0.1), F(0.1), F(1.1), F(60), F(10), "Value: B must lie between 0 and 0.1"},
      {"x = 0", F(0.0), F(0.001), F(1.1), F(0), F(10), "None"},
      {"x = 120", F(0.0), F(0.001), F(1.1), F(120), F(10), "None"},
      {"x below", F(0.0), F(0.001), F(1.1), F(-0.5), F(200), "Value: the age x must lie between 0 and 120"},
      {"x above", F(0.0), F(0.001), F(1.1), F(120.5), F(200), "Value: the age x must lie between 0 and 120"},
      {"t = 0", F(0.0), F(0.001), F(1.1), F(60), F(0), "None"},
      {"t = 100", F(0.0), F(0.001), F(1.1), F(60), F(100), "None"},
      {"t above", F(0.0), F(0.001), F(1.1), F(60), F(100.5), "Value: t must lie between 0 and 100 years"},
      {"t infinite", F(0.0), F(0.001), F(1.1), F(60), F(kInf), "Value: t must lie between 0 and 100 years"},
      {"ints", I(0), F(0.001), F(1.1), I(60), I(10), "None"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(check_makeham_parameters(c.A, c.B, c.c, c.x, c.t)), c.want) << c.label;
}

TEST(MakehamNumericsTest, SurvivalIsOneAtDurationZero) {
  for (double x : {0.0, 60.0, 120.0})
    for (double c : {1.0001, 1.124, 1.4999})
      EXPECT_EQ(show(makeham_survival(F(0.00022), F(0.0999), F(c), F(x), F(0.0))), "1.0") << x << " " << c;
  // ln 1 = 0: the survival function itself checks nothing.
  EXPECT_EQ(show(makeham_survival(F(0.0), F(0.001), F(1.0), F(60), F(10))), "ZeroDivision");
}

TEST(MakehamNumericsTest, SurvivalAgreesWithTheClosedForm) {
  double A = 0.00022, B = 2.7e-06, c = 1.124;
  double want = std::exp(-A * 10 - B * std::pow(c, 60) * (std::pow(c, 10) - 1) / std::log(c));
  EXPECT_NEAR(as_double(makeham_survival(F(A), F(B), F(c), F(60), F(10))), want, 1e-15);
}

// References: adaptive quadrature in 25-digit arithmetic (mpmath.quad over
// [0, 200] in 5-year pieces), independent of the panel rule.
TEST(MakehamNumericsTest, IntegralAgreesWithAnIndependentQuadrature) {
  struct Case {
    const char* label;
    double A, B, c, x, delta, want;
  } cases[] = {
      {"e at 60", 0.00022, 2.7e-06, 1.124, 60, 0.0, 27.20968665581677357941211},
      {"e at 0", 0.00022, 2.7e-06, 1.124, 0, 0.0, 85.56424704538439606562921},
      {"Gompertz e at 50", 0.0, 0.0003, 1.07, 50, 0.0, 26.6911436088151785902476},
      {"annuity at 50, 5%", 0.00022, 2.7e-06, 1.124, 50, std::log1p(0.05), 16.52037320756819444810388},
  };
  for (const auto& c : cases) {
    double got = as_double(makeham_integral(F(c.A), F(c.B), F(c.c), F(c.x), F(c.delta)));
    EXPECT_NEAR(got, c.want, 1e-10 * c.want) << c.label;
  }
}

// Survival that collapses within days, down to an underflow at every node of
// the first half-year. References: 40-digit quadrature (mpmath.quad) split
// at the scale 1/mu.
TEST(MakehamNumericsTest, IntegralFollowsASurvivalCollapseWithinAPanel) {
  const double d5 = std::log1p(0.05);
  struct Case {
    const char* label;
    double A, B, c, x, delta, want;
  } cases[] = {
      {"mu 494", 0.0, 4e-4, 1.124, 120, 0.0, 0.00202246027498555},
      {"mu 49", 0.0, 4e-5, 1.124, 120, 0.0, 0.0201817725600259},
      {"mu 494, 5%", 0.0, 4e-4, 1.124, 120, d5, 0.00202226077317793},
      {"Makeham, mu 1806", 0.05, 0.05, 1.3, 40, 0.0, 0.000553631514010017},
      {"every node underflows", 0.0, 0.099, 1.49, 40, 0.0, 1.1937513127257e-6},
      {"mu 3e8", 0.0, 0.099, 1.2, 120, 0.0, 3.18137804350765e-9},
      {"mu 4e17", 0.0, 0.099, 1.43, 120, 0.0, 2.31227939737086e-18},
      {"mu 1e20", 0.0, 0.099, 1.4999, 120, 0.0, 7.53161636453639e-21},
      {"age 220, 5%", 0.0, 0.099, 1.43, 220, d5, 6.76762931692026e-34},
      {"age 220, realistic law", 0.00022, 2.7e-06, 1.124, 220, d5, 2.51216166195998e-6},
  };
  for (const auto& c : cases) {
    double got = as_double(makeham_integral(F(c.A), F(c.B), F(c.c), F(c.x), F(c.delta)));
    EXPECT_NEAR(got, c.want, 1e-9 * c.want) << c.label;
  }
}

// With c next to 1, or over a short enough duration for any c, c^s is within
// rounding of 1 and c^s - 1 over ln c would keep few of its digits (none at
// c = 1 + 2^-52, where the law is a constant force B, so e = 1/B). The
// survival probability is held to a few roundings: over a billionth of a
// year at c = 1.0001 the power put it 7e-14 off. References: 30-digit
// arithmetic (mpmath), survival in closed form, integrals by mpmath.quad.
TEST(MakehamNumericsTest, LawsWithCToTheTNextToOneKeepTheirDigits) {
  const double d5 = std::log1p(0.05);
  struct Case {
    const char* label;
    double A, B, c, x, t, delta;
    double survival, annuity, insurance;
  } cases[] = {
      {"c = 1 + 2^-52", 0.0, 0.09, 1.0000000000000002, 0, 10, 0.0, 0.40656965974059872, 11.111111111111084, 0.0},
      {"c = 1 + 1e-12", 0.0, 0.09, 1.000000000001, 0, 10, 0.0, 0.4065696597387694, 11.111111110987644, 0.0},
      {"Makeham, c = 1 + 1e-8", 0.001, 0.05, 1.00000001, 30, 20, 0.0, 0.36059479593510321, 19.607833600957442,
       0.0},
      {"Makeham, c = 1.00005", 0.0005, 0.02, 1.00005, 60, 15, 0.0, 0.73453752744007358, 48.523056818560512, 0.0},
      {"annuity, c = 1 + 2^-52", 0.0, 0.09, 1.0000000000000002, 0, 0, d5, 1.0, 7.2051215299321989,
       0.64846093769389891},
      {"annuity, c = 1 + 1e-9", 0.0005, 0.02, 1.000000001, 40, 0, d5, 1.0, 14.43206256292605, 0.29585729825132441},
      {"c = 1.0001, a billionth of a year", 0.0, 0.0999, 1.0001, 120, 1e-9, 0.0, 0.999999999898894039006935969972,
       9.88085102725480307908784524286, 0.0},
      {"the next c up, 1e-12 years", 0.05, 0.0999, 1.0001000000000002, 0, 1e-12, 0.0,
       0.999999999999850100000000011228, 6.66815027220504690024610369057, 0.0},
      {"annuity, c = 1.0001", 0.0, 0.0999, 1.0001, 40, 1e-6, d5, 0.999999899699624817142601169994,
       6.70430911687831631672107359982, 0.672895657544887229182484437819},
      {"worked law at 120, 1e-6 years", 0.00022, 2.7e-06, 1.124, 120, 1e-6, 0.0, 0.999996663055018471059841250242,
       0.289845198818035425249505366171, 0.0},
      {"annuity, c = 1.49, 1e-10 years", 0.0, 0.0999, 1.49, 20, 1e-10, d5, 0.999999970940318490808671910432,
       0.00343590926601786263824014563783, 0.999832361422839715851903880167},
  };
  for (const auto& c : cases) {
    double p = as_double(makeham_survival(F(c.A), F(c.B), F(c.c), F(c.x), F(c.t)));
    EXPECT_NEAR(p, c.survival, 4 * kRounding * c.survival) << c.label;
    double a = as_double(makeham_integral(F(c.A), F(c.B), F(c.c), F(c.x), F(c.delta)));
    EXPECT_NEAR(a, c.annuity, 1e-12 * c.annuity) << c.label;
    if (c.delta == 0.0) continue;
    double insurance = as_double(makeham_insurance_integral(F(c.A), F(c.B), F(c.c), F(c.x), F(c.delta)));
    EXPECT_NEAR(insurance, c.insurance, 1e-12 * c.insurance) << c.label;
  }
}

TEST(MakehamNumericsTest, InsuranceIntegralIsOneLessTheDiscountedAnnuity) {
  const double d5 = std::log1p(0.05);
  struct Case {
    const char* label;
    double A, B, c, x, delta;
  } cases[] = {
      {"worked example", 0.00022, 2.7e-06, 1.124, 50, d5},
      {"Gompertz at 0", 0.0, 0.0003, 1.07, 0, std::log1p(0.03)},
      {"collapse within days", 0.0, 4e-4, 1.124, 120, d5},
  };
  for (const auto& c : cases) {
    double a = as_double(makeham_integral(F(c.A), F(c.B), F(c.c), F(c.x), F(c.delta)));
    double insurance = as_double(makeham_insurance_integral(F(c.A), F(c.B), F(c.c), F(c.x), F(c.delta)));
    EXPECT_NEAR(insurance, 1.0 - c.delta * a, 1e-13) << c.label;
  }
  // Mortality that matters only after 1000 years, when v^s is 1e-24: the
  // difference 1 - delta a would be rounding. Reference as above.
  double light = as_double(makeham_insurance_integral(F(0.0), F(1e-200), F(1.49), F(0), F(d5)));
  EXPECT_NEAR(light, 4.12347627892855e-25, 1e-9 * 4.12347627892855e-25);
}

TEST(MakehamNumericsTest, IntegralRefusesSurvivalBeyondItsReach) {
  // Survival near 1 for far more than 2000 years (the true e is about 1e10):
  // the panels run out before the stopping test holds.
  EXPECT_EQ(show(makeham_integral(F(0.0), F(1e-10), F(1.0000001), F(0), F(0.0))), kBeyondReach);
  // B near the smallest doubles: c^s passes the double range (about 1780
  // years) while the survival probability is still near 1.
  EXPECT_EQ(show(makeham_integral(F(0.0), F(1e-320), F(1.49), F(0), F(0.0))), kBeyondReach);
  // A small force of interest does not bring the discounted value down in time either.
  EXPECT_EQ(show(makeham_integral(F(0.0), F(1e-10), F(1.0000001), F(0), F(1e-6))), kBeyondReach);
  // The annuity ends within 800 years, but mortality that matters only after
  // 3000 years leaves the insurance beyond reach.
  EXPECT_EQ(show(makeham_insurance_integral(F(0.0), F(1e-285), F(1.2337), F(28), F(std::log1p(0.05)))),
            kBeyondReach);
}

TEST(MakehamNumericsTest, EveryPanelCostsItsRuntimeSteps) {
  // One panel: 14 steps per node, 4 to close the panel, 10 for the stopping
  // test (here a force of interest of 100 ends the integral after it).
  std::uint64_t before = work_steps();
  ASSERT_TRUE(makeham_integral(F(0.0), F(0.001), F(1.1), F(0), F(100.0)).ok());
  EXPECT_EQ(work_steps() - before, 154u);
}

TEST(MakehamNumericsTest, TheWorkLimitEndsTheIntegral) {
  set_work_limit(work_steps() + 1000);
  PyResult r = makeham_integral(F(0.00022), F(2.7e-06), F(1.124), F(60), F(0.0));
  reset_work_limit();
  EXPECT_EQ(show(r), "Unsupported: work limit");
}

TEST(MakehamNumericsTest, IntegralIsTheSameOnEveryThread) {
  std::string here = show(makeham_integral(F(0.00022), F(2.7e-06), F(1.124), F(60), F(0.0)));
  std::string there;
  std::thread([&] { there = show(makeham_integral(F(0.00022), F(2.7e-06), F(1.124), F(60), F(0.0))); }).join();
  EXPECT_EQ(here, there);
}

}  // namespace
}  // namespace qv::act
