// The loss-model bodies on inputs the engine never hands them (values that
// are not finite, whole numbers as floats, names in another letter case), and
// properties that hold over a grid of accepted inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

double output(const char* key, const std::vector<V>& inputs, const char* symbol) {
  PyVec args;
  for (const V& v : inputs) args.push_back(v.get());
  const PyResult r = body_of(key)(args);
  if (!r.ok()) return kNaN;
  return as_double(V(r.value())[S(symbol)].get());
}

constexpr const char* kLevel = "Value: the security level p must lie strictly between 0 and 1";

TEST(LossModelBodiesTest, NonFiniteInputsGetTheirRangeMessage) {
  for (double bad : {kNaN, kInf, -kInf}) {
    EXPECT_EQ(run("act_var_tvar_pareto", {F(3), F(2000), F(bad)}), kLevel);
    EXPECT_EQ(run("act_var_tvar_normal", {F(0), F(1), F(bad)}), kLevel);
    EXPECT_EQ(run("act_var_tvar_lognormal", {F(0), F(1), F(bad)}), kLevel);
    EXPECT_EQ(run("act_var_tvar_exponential", {F(1), F(bad)}), kLevel);
    EXPECT_EQ(run("act_var_tvar_pareto", {F(bad), F(2000), F(0.95)}),
              "Value: alpha must lie between 1 and 100 (a finite mean)");
    EXPECT_EQ(run("act_var_tvar_normal", {F(bad), F(1), F(0.95)}), "Value: every input must be a finite number");
    EXPECT_EQ(run("act_premium_principles", {F(1), F(bad), F(0.1), S("variance")}),
              "Value: the mean, variance and loading must be zero or positive");
    EXPECT_EQ(run("act_single_loss_payment", {F(1000), F(500), F(bad), F(0.8)}),
              "Value: the policy limit u must exceed the deductible d");
    EXPECT_EQ(run("act_normal_approximation_aggregate", {F(bad), F(-1), F(5)}),
              "Value: every input must be a finite number");
    EXPECT_EQ(run("act_normal_approximation_aggregate", {F(0), F(bad), F(5)}),
              "Value: the variance must be a positive number");
    EXPECT_EQ(run("act_compound_poisson_moments", {F(bad), F(2), F(6), F(24)}), "Value: lambda must be positive");
    EXPECT_EQ(run("act_compound_poisson_moments", {F(1), F(2), F(bad), F(24)}),
              "Value: the severity moments must be positive");
    EXPECT_EQ(run("act_compound_distribution_moments", {F(2), F(-1), F(bad), F(4)}),
              "Value: the moments must be zero or positive");
    EXPECT_EQ(run("act_compound_distribution_moments", {F(2), F(1), F(bad), F(4)}),
              "Value: every input must be a finite number");
    EXPECT_EQ(run("act_individual_risk_model", {L({F(bad)}), L({F(1)})}),
              "Value: every claim probability must lie between 0 and 1");
    EXPECT_EQ(run("act_exponential_coverage_modifications", {F(1000), F(0), F(bad), F(1), F(0)}),
              "Value: the policy limit u must exceed the deductible d");
  }
}

TEST(LossModelBodiesTest, AnySubnormalLevelIsRefusedByTheNormalLaws) {
  for (double p : {4.9e-324, 1e-310, 2.2250738585072e-308}) {
    EXPECT_EQ(run("act_var_tvar_normal", {F(0), F(1), F(p)}), kLevel) << p;
    EXPECT_EQ(run("act_var_tvar_lognormal", {F(0), F(1), F(p)}), kLevel) << p;
  }
  // The Pareto and exponential forms need no quantile and take any level.
  EXPECT_NE(run("act_var_tvar_exponential", {F(1), F(1e-310)}), kLevel);
}

TEST(LossModelBodiesTest, ClaimCountsTheEngineWouldNotPass) {
  const char* whole = "Value: the number of claims k must be a whole number of at least 0";
  EXPECT_EQ(run("act_poisson_frequency", {F(2), I(2001)}), "Value: k must be at most 2000");
  EXPECT_EQ(run("act_poisson_frequency", {F(2), I(-1)}), whole);
  EXPECT_EQ(run("act_poisson_frequency", {F(2), F(3.0)}), whole);
  EXPECT_EQ(run("act_poisson_frequency", {F(2), F(2.5)}), whole);
  // The mean is checked first.
  EXPECT_EQ(run("act_poisson_frequency", {F(0), I(-1)}), "Value: the Poisson mean must lie between 0 and 500");
  EXPECT_EQ(run("act_poisson_frequency", {F(kNaN), I(1)}), "Value: the Poisson mean must lie between 0 and 500");
  EXPECT_EQ(run("act_negative_binomial_frequency", {F(2), F(1.5), I(2001)}), "Value: k must be at most 2000");
  EXPECT_EQ(run("act_negative_binomial_frequency", {F(2), F(1.5), I(-1)}), whole);
  EXPECT_EQ(run("act_negative_binomial_frequency", {F(2), F(1.5), F(2.5)}), whole);
  EXPECT_EQ(run("act_negative_binomial_frequency", {F(kInf), F(1.5), I(1)}), "Value: r must lie between 0 and 1000");
}

TEST(LossModelBodiesTest, PrincipleNamesAreExact) {
  const char* msg = "Value: principle: expected_value, variance or standard_deviation";
  EXPECT_EQ(run("act_premium_principles", {F(100), F(400), F(0.5), S("Variance")}), msg);
  EXPECT_EQ(run("act_premium_principles", {F(100), F(400), F(0.5), S("sd")}), msg);
  // The principle is checked before the numbers.
  EXPECT_EQ(run("act_premium_principles", {F(-1), F(400), F(0.5), S("sd")}), msg);
}

TEST(LossModelBodiesTest, IndividualRiskOutsideTheEnginesBounds) {
  EXPECT_EQ(run("act_individual_risk_model", {L({}), L({})}),
            "{'mean': 0.0, 'var': 0.0, 'prob_no_claim': 1.0}");
  PyVec q(201, PyValue::flt(0.1)), b(201, PyValue::flt(1.0));
  EXPECT_EQ(show(body_of("act_individual_risk_model")({py_list_new(q), py_list_new(b)})),
            "Value: at most 200 policies");
  // The lengths are compared before the limit.
  PyVec b2(200, PyValue::flt(1.0));
  EXPECT_EQ(show(body_of("act_individual_risk_model")({py_list_new(q), py_list_new(b2)})),
            "Value: give one benefit for every probability");
}

TEST(LossModelBodiesTest, TailValueAtRiskIsNeverBelowTheValueAtRisk) {
  for (double p : {1e-300, 1e-6, 0.01, 0.5, 0.95, 0.999999, 1 - 1e-16}) {
    for (double scale : {0.001, 1.0, 2000.0}) {
      struct Row {
        const char* key;
        std::vector<V> inputs;
      };
      const Row rows[] = {{"act_var_tvar_pareto", {F(1.5), F(scale), F(p)}},
                          {"act_var_tvar_pareto", {F(100), F(scale), F(p)}},
                          {"act_var_tvar_normal", {F(-scale), F(scale), F(p)}},
                          {"act_var_tvar_lognormal", {F(-5), F(scale > 5 ? 5 : scale), F(p)}},
                          {"act_var_tvar_exponential", {F(scale), F(p)}}};
      for (const Row& row : rows) {
        const double var = output(row.key, row.inputs, "VaR");
        const double tvar = output(row.key, row.inputs, "TVaR");
        EXPECT_LE(var, tvar) << row.key << " p=" << p << " scale=" << scale;
      }
      // TVaR - VaR is theta up to the 12-digit rounding.
      const double gap = output("act_var_tvar_exponential", {F(scale), F(p)}, "TVaR") -
                         output("act_var_tvar_exponential", {F(scale), F(p)}, "VaR");
      EXPECT_NEAR(gap / scale, 1.0, 1e-11 * (1 + output("act_var_tvar_exponential", {F(scale), F(p)}, "VaR") / scale));
    }
  }
}

TEST(LossModelBodiesTest, ExponentialPerPaymentIsThetaAtAnyDeductible) {
  // Lack of memory: E[X - d | X > d] = theta, now also far in the tail.
  for (double ratio : {0.0, 0.5, 10.0, 30.0, 37.5, 100.0, 500.0, 690.0}) {
    const double per_payment = output("act_exponential_deductible", {F(1000), F(1000 * ratio)}, "per_payment");
    EXPECT_NEAR(per_payment, 1000.0, 1e-9) << ratio;
  }
  // Pareto: (theta + d)/(alpha - 1), the mean excess loss.
  for (double d : {0.0, 500.0, 1e4, 1e6, 1e9}) {
    const double per_payment = output("act_pareto_deductible", {F(3), F(2000), F(d)}, "per_payment");
    EXPECT_NEAR(per_payment / ((2000 + d) / 2), 1.0, 1e-11) << d;
  }
}

// A payment per payment is given while S(d) exceeds 1e-300, and refused at
// 1e-300 and below (Pareto alpha 2, theta 1, d 1e150 gives S = 1e-300 to the
// bit). True figures from 60-digit arithmetic.
TEST(LossModelBodiesTest, DeductiblesAreAnsweredWhileTheSurvivalExceeds1e300) {
  constexpr double kRefused = -1;
  struct Case {
    const char* key;
    std::vector<V> inputs;
    double per_payment;  // kRefused: "the deductible is beyond the range of the losses"
    const char* why;
  } cases[] = {
      {"act_exponential_deductible", {F(1), F(690)}, 1.0, "S 2.2e-300"},
      {"act_exponential_deductible", {F(1), F(690.775527898208)}, 1.0, "S 1.000000000006e-300"},
      {"act_exponential_deductible", {F(1), F(690.7755278982194)}, kRefused, "S 9.99999999994e-301"},
      {"act_exponential_deductible", {F(1), F(691)}, kRefused, "S 8.0e-301"},
      {"act_exponential_deductible", {F(1), F(700)}, kRefused, "S 9.9e-305"},
      {"act_lognormal_deductible", {F(0), F(1), F(1.2284e16)}, 340261118712974.0, "S 1.0008e-300"},
      {"act_lognormal_deductible", {F(0), F(1), F(1.2285e16)}, kRefused, "S 9.978e-301"},
      {"act_pareto_deductible", {F(2), F(1), F(9.99e149)}, 9.99e149, "S 1.002e-300"},
      {"act_pareto_deductible", {F(2), F(1), F(1e150)}, kRefused, "S 1e-300"},
      {"act_pareto_deductible", {F(100), F(1), F(1000)}, kRefused, "S 9.1e-301"},
      {"act_exponential_coverage_modifications", {F(1), F(690), F(800), F(1), F(0)}, 1.0, "S 2.2e-300"},
      {"act_exponential_coverage_modifications", {F(1), F(690.7755278982194), F(800), F(1), F(0)}, kRefused,
       "S 9.99999999994e-301"},
      {"act_exponential_coverage_modifications", {F(1), F(700), F(800), F(1), F(0)}, kRefused, "S 9.9e-305"},
      {"act_pareto_coverage_modifications", {F(2), F(1), F(9.99e149), F(1e151), F(1), F(0)}, 8.991999e149,
       "S 1.002e-300"},
      {"act_pareto_coverage_modifications", {F(2), F(1), F(1e150), F(1e151), F(1), F(0)}, kRefused, "S 1e-300"},
      {"act_pareto_coverage_modifications", {F(100), F(1), F(1000), F(2000), F(1), F(0)}, kRefused, "S 9.1e-301"},
  };
  for (const Case& c : cases) {
    PyVec in;
    for (const V& v : c.inputs) in.push_back(v.get());
    const PyResult r = body_of(c.key)(in);
    if (c.per_payment == kRefused) {
      EXPECT_EQ(show(r), "Value: the deductible is beyond the range of the losses") << c.key << " " << c.why;
      continue;
    }
    ASSERT_TRUE(r.ok()) << c.key << " " << c.why << ": " << show(r);
    const double per_payment = as_double(V(r.value())[S("per_payment")].get());
    EXPECT_NEAR(per_payment / c.per_payment, 1.0, 1e-11) << c.key << " " << c.why;
  }
}

// Outputs within the doubles whose plain formula takes a step beyond them:
// theta + d or theta/(alpha - 1) past the largest double, a payment per loss,
// a share c (1 + r) or E[min(X, d)] below the smallest normal one. True
// figures from 60-digit arithmetic.
TEST(LossModelBodiesTest, OutputsWithinTheDoublesPassStepsBeyondThem) {
  constexpr double kMax = 1.7976931348623157e308;
  struct Case {
    const char* key;
    std::vector<V> inputs;
    const char* symbol;
    double value;
    const char* why;
  } cases[] = {
      {"act_pareto_deductible", {F(3), F(kMax), F(1e300)}, "per_payment", 8.988465724311579e307, "theta + d"},
      {"act_pareto_deductible", {F(3), F(kMax), F(1e300)}, "per_loss", 8.988465574311579e307, "theta + d"},
      {"act_pareto_coverage_modifications", {F(3), F(kMax), F(1e306), F(1e307), F(1), F(0)}, "per_payment",
       8.369870477537829e306, "theta + d, theta + u"},
      {"act_pareto_coverage_modifications", {F(1.5), F(1e308), F(1e300), F(1e308), F(1), F(0)}, "per_loss",
       5.85786427626905e307, "theta/(alpha - 1) 2e308"},
      {"act_exponential_deductible", {F(1e-300), F(6.9e-298)}, "per_payment", 1e-300, "per loss 1.1e-600"},
      {"act_pareto_deductible", {F(2), F(1e-300), F(1e-160)}, "per_payment", 1e-160, "per loss 1e-440"},
      {"act_exponential_coverage_modifications", {F(1), F(724.5), F(1e300), F(1e-300), F(0.05)}, "per_payment",
       1.05e-300, "per loss 2.3e-600"},
      {"act_exponential_coverage_modifications", {F(1e300), F(1), F(kMax), F(5e-324), F(0.05)}, "per_loss",
       5.187689281333089e-24, "c (1 + r) 5.2e-324"},
      {"act_exponential_deductible", {F(5e-324), F(5e-324)}, "LER", 0.6321205588285577, "lev_d 3.1e-324"},
      {"act_pareto_deductible", {F(3), F(5e-324), F(5e-324)}, "LER", 0.75, "mean 2.5e-324, rounded to 0"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(output(c.key, c.inputs, c.symbol) / c.value, 1.0, 1e-11) << c.key << " " << c.why;
  }
  // A mean beyond the doubles is infinite, which the engine refuses as too
  // large to represent, and not as a deductible beyond the losses (S = 0.5).
  EXPECT_EQ(output("act_pareto_deductible", {F(1.0000001), F(1e308), F(1e308)}, "mean"), kInf);
}

TEST(LossModelBodiesTest, SkewnessStaysFiniteAcrossTheDoubleRange) {
  // lam m3 / (lam m2)^1.5 with lam m2 at 1e-300 and at 1e300.
  EXPECT_NEAR(output("act_compound_poisson_moments", {F(1e-150), F(1e-150), F(1e-150), F(1e-150)}, "skew") / 1e150,
              1.0, 1e-11);
  EXPECT_NEAR(output("act_compound_poisson_moments", {F(1e150), F(1e75), F(1e150), F(1e225)}, "skew") / 1e-75, 1.0,
              1e-11);
  // A skewness beyond the double range is infinite, which the engine refuses
  // as too large to represent, rather than an overflow inside the body.
  EXPECT_EQ(output("act_compound_poisson_moments", {F(1e-300), F(1e-300), F(1e-300), F(1e300)}, "skew"), kInf);
}

}  // namespace
}  // namespace qv::act
