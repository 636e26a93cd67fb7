/*
 * Calls the pure-premium and loss-ratio ratemaking bodies directly with five floats and compares
 * the text show() gives back, either a dict repr or a refusal, against each case's expected
 * string. The refusal tables also fix which check each body makes first when several inputs are
 * bad. The last test requires a wrong input count to fail with an error kind other than Value, the
 * kind every refusal here carries.
 */
#include "ratemaking/ratemaking_methods.hpp"

#include <gtest/gtest.h>

#include <string>

#include "procedure_bodies.hpp"
#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

// The five inputs in fetch order: L, then X or EP, then Fe or F, V, Q.
struct MethodCase {
  double L, X, F, V, Q;
  std::string want;  // repr of the finished dict, or the refusal
};

// Wraps each of the five fields as a float in fetch order, so a case's X slot means exposures or
// earned premium depending on which body runs.
std::string run_method(VecBody body, const MethodCase& c) {
  return show(body({PyValue::flt(c.L), PyValue::flt(c.X), PyValue::flt(c.F), PyValue::flt(c.V),
                    PyValue::flt(c.Q)}));
}

// Space-separated reprs of the inputs, streamed after a failed expectation so the failing row can
// be told apart.
std::string label(const MethodCase& c) {
  std::string s;
  for (double x : {c.L, c.X, c.F, c.V, c.Q}) s += py_repr(PyValue::flt(x)) + " ";
  return s;
}

constexpr const char* kProfit = "Value: the profit provision Q must lie between -50% and 100%";
constexpr const char* kVariable = "Value: the variable expense ratio V must be a fraction between 0 and 1";
constexpr const char* kNothingLeft = "Value: the variable expenses and profit leave nothing for losses";
constexpr const char* kNotFinite = "Value: every input must be a finite number";

TEST(RatemakingTest, PurePremiumRate) {
  // The figures fit rate = (L / X + F) / (1 - V - Q): the first row gives 500000 / 2000 = 250 and
  // (250 + 30) / 0.8 = 350, and with Q = -0.49 the divisor is 1.34, giving 208.955223881.
  MethodCase cases[] = {
      {500000, 2000, 30, 0.15, 0.05, "{'pure_premium': 250.0, 'rate': 350.0}"},
      {90000, 600, 20, 0.2, 0, "{'pure_premium': 150.0, 'rate': 212.5}"},
      {0, 2000, 30, 0.15, 0.05, "{'pure_premium': 0.0, 'rate': 37.5}"},
      // A negative profit provision raises the permissible loss ratio above 1.
      {100000, 1000, 0, 0, -0.25, "{'pure_premium': 100.0, 'rate': 80.0}"},
      {500000, 2000, 30, 0.15, -0.49, "{'pure_premium': 250.0, 'rate': 208.955223881}"},
  };
  for (const auto& c : cases) EXPECT_EQ(run_method(body_of("act_pure_premium_rate"), c), c.want) << label(c);
}

TEST(RatemakingTest, PurePremiumRefusals) {
  constexpr const char* kLosses = "Value: the losses and the fixed expense per exposure must be zero or positive";
  constexpr const char* kExposures = "Value: the exposures must be a positive number";
  // Q's range check catches a NaN or infinite Q before the shared finiteness check can. The losses
  // are judged before the exposures, since {-1, 0, ...} draws kLosses although X is 0, and a NaN
  // loss draws kLosses too.
  MethodCase cases[] = {
      {500000, 2000, 30, 0.15, -0.5, kProfit},
      {500000, 2000, 30, 0.15, 1, kProfit},
      // The profit provision's own message, not the shared finiteness one.
      {500000, 2000, 30, 0.15, kNaN, kProfit},
      {500000, 2000, 30, 0.15, kInf, kProfit},
      {500000, 2000, 30, 1, 0.05, kVariable},
      {500000, 2000, 30, -0.01, 0.05, kVariable},
      {500000, 2000, 30, kNaN, 0.05, kNotFinite},
      // Passes the profit check; the computed permissible ratio is exactly 0.
      {500000, 2000, 30, 0.6, 0.4, kNothingLeft},
      {500000, 0, 30, 0.15, 0.05, kExposures},
      {500000, kInf, 30, 0.15, 0.05, kExposures},
      {-1, 0, 30, 0.15, 0.05, kLosses},
      {500000, 2000, -1, 0.15, 0.05, kLosses},
      {kNaN, 2000, 30, 0.15, 0.05, kLosses},
  };
  for (const auto& c : cases) EXPECT_EQ(run_method(body_of("act_pure_premium_rate"), c), c.want) << label(c);
}

TEST(RatemakingTest, LossRatioRateChange) {
  // The figures fit change = (L / X + F) / (1 - V - Q) - 1 with permissible = 1 - V - Q: in the
  // first row 0.65 + 0.1 = 0.75 over 0.8 is 0.9375, a change of -0.0625; in the last row 0.8 / 0.8
  // leaves 0.0.
  MethodCase cases[] = {
      {650000, 1000000, 0.1, 0.15, 0.05, "{'change': -0.0625, 'loss_ratio': 0.65, 'permissible': 0.8}"},
      {75000, 100000, 0.05, 0.2, 0.03, "{'change': 0.038961038961, 'loss_ratio': 0.75, 'permissible': 0.77}"},
      {0, 1000000, 0.1, 0.15, 0.05, "{'change': -0.875, 'loss_ratio': 0.0, 'permissible': 0.8}"},
      {800000, 1000000, 0, 0, 0, "{'change': -0.2, 'loss_ratio': 0.8, 'permissible': 1.0}"},
      {600000, 1000000, 0.2, 0.2, 0, "{'change': 0.0, 'loss_ratio': 0.6, 'permissible': 0.8}"},
  };
  for (const auto& c : cases) EXPECT_EQ(run_method(body_of("act_loss_ratio_rate_change"), c), c.want) << label(c);
}

TEST(RatemakingTest, LossRatioRefusals) {
  constexpr const char* kLosses = "Value: the losses must be zero or positive";
  constexpr const char* kPremium = "Value: the earned premium at current rates must be a positive number";
  constexpr const char* kFixed = "Value: the fixed expense ratio F must be a fraction between 0 and 1";
  // As with the pure premium, the losses are judged before the premium, since {-1, 0, ...} draws
  // kLosses.
  MethodCase cases[] = {
      // F is looked at before V.
      {650000, 1000000, 1, 1, 0.05, kFixed},
      {650000, 1000000, kInf, 0.15, 0.05, kNotFinite},
      {650000, 1000000, 0.1, 1, 0.05, kVariable},
      {650000, 1000000, 0.1, 0.15, 1, kProfit},
      {650000, 1000000, 0.1, 0.6, 0.4, kNothingLeft},
      {650000, 0, 0.1, 0.15, 0.05, kPremium},
      {-1, 0, 0.1, 0.15, 0.05, kLosses},
  };
  for (const auto& c : cases) EXPECT_EQ(run_method(body_of("act_loss_ratio_rate_change"), c), c.want) << label(c);
}

TEST(RatemakingTest, WrongNumberOfInputsIsAnInternalFailure) {
  for (VecBody body : {body_of("act_pure_premium_rate"), body_of("act_loss_ratio_rate_change")}) {
    // One input where five are fetched: the failure must carry an error kind other than Value, so
    // it can never match a refusal of the user's inputs.
    PyResult r = body({PyValue::flt(1.0)});
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().kind, ErrorKind::Value);
  }
}

}  // namespace
}  // namespace qv::act
