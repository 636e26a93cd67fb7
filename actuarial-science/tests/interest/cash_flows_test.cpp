/*
 * Checks two cash-flow procedure bodies, looked up by name, by feeding each case's amounts, times
 * and rate as three inputs and comparing the shown result with a dict repr or a refusal text. One
 * table covers present and accumulated value and another covers duration and convexity. Each has
 * its own refusal table, and the order of its cases pins which check wins when several inputs are
 * bad: the rate, then the lengths, then (for duration) the amounts, then the times.
 */
#include "interest/cash_flows.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "procedure_bodies.hpp"
#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

// A list of floats, as a vector input reaches a body.
V Floats(std::initializer_list<double> xs) {
  PyVec v;
  for (double x : xs) v.push_back(PyValue::flt(x));
  return V(py_list_new(std::move(v)));
}

struct Case {
  V amounts, times;
  double i;
  std::string want;  // repr of the finished dict, or the refusal
};

std::string run_case(VecBody body, const Case& c) {
  // The inputs go in the order amounts, times, rate; the expected strings show a refusal as its
  // kind followed by its text, as in "Value: ...".
  return show(body({c.amounts.get(), c.times.get(), PyValue::flt(c.i)}));
}

std::string label(const Case& c) {
  // Streamed after a failed comparison so the failing case can be told apart in the output.
  return py_repr(c.amounts.get()) + " at " + py_repr(c.times.get()) + ", i = " + py_repr(PyValue::flt(c.i));
}

constexpr const char* kRate = "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)";
constexpr const char* kLengths = "Value: give one time for every amount";
constexpr const char* kTimes = "Value: every time must lie between 0 and 200 years";
constexpr const char* kAmounts =
    "Value: the cash flows must be zero or positive (liability or bond cash flows)";

TEST(CashFlowsTest, PresentAndAccumulatedValue) {
  // First case traced: accumulated to time 3, 100 * 1.05^2 + 200 * 1.05 + 300 = 110.25 + 210 + 300
  // = 620.25. The third case accumulates to time 3 though 3 is listed first: 100 + 200 * 1.05^2 =
  // 320.5.
  Case cases[] = {
      {Floats({100, 200, 300}), Floats({1, 2, 3}), 0.05, "{'PV': 535.795270489, 'AV_at_last': 620.25}"},
      // Negative amounts are ordinary input.
      {Floats({-1000, 400, 400, 400}), Floats({0, 1, 2, 3}), 0.08, "{'PV': 30.8387948992, 'AV_at_last': 38.848}"},
      // Accumulated to the largest time, not the last one listed.
      {Floats({100, 200}), Floats({3, 1}), 0.05, "{'PV': 276.859950329, 'AV_at_last': 320.5}"},
      {Floats({50, -50}), Floats({1, 1}), 0.1, "{'PV': 0.0, 'AV_at_last': 0.0}"},
      // Both ends of the time range.
      {Floats({100}), Floats({200}), 0.99, "{'PV': 1.69583938791e-58, 'AV_at_last': 100.0}"},
      {Floats({100}), Floats({0}), 0.05, "{'PV': 100.0, 'AV_at_last': 100.0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(run_case(body_of("act_present_value_cash_flows"), c), c.want) << label(c);
}

TEST(CashFlowsTest, PresentValueRefusals) {
  Case cases[] = {
      {Floats({100}), Floats({200.5}), 0.05, kTimes},
      {Floats({100}), Floats({-0.5}), 0.05, kTimes},
      {Floats({100, 100}), Floats({1, kNaN}), 0.05, kTimes},
      {Floats({100}), Floats({kInf}), 0.05, kTimes},
      // The lengths are compared before any time is looked at.
      {Floats({1, 2, 3}), Floats({1, 2}), 0.05, kLengths},
      {Floats({1, 2, 3}), Floats({-1, 2}), 0.05, kLengths},
      // The rate comes first of all; both bounds are strict.
      {Floats({1, 2, 3}), Floats({-1, 2}), 0.0, kRate},
      {Floats({100}), Floats({1}), 1.0, kRate},
      {Floats({100}), Floats({1}), kNaN, kRate},
  };
  for (const auto& c : cases) EXPECT_EQ(run_case(body_of("act_present_value_cash_flows"), c), c.want) << label(c);
}

TEST(CashFlowsTest, DurationAndConvexity) {
  // In every case here modified equals macaulay divided by 1 + i, e.g. 2.85941043084 / 1.05 =
  // 2.72324802937; the first case is a par bond, so its PV is exactly 100.
  Case cases[] = {
      {Floats({5, 5, 105}), Floats({1, 2, 3}), 0.05,
       "{'PV': 100.0, 'macaulay': 2.85941043084, 'modified': 2.72324802937, 'convexity': 10.2056241998}"},
      {Floats({1000, 2000}), Floats({2, 10}), 0.04,
       "{'PV': 2275.68455067, 'macaulay': 6.74979130918, 'modified': 6.49018395114, 'convexity': 62.6361751289}"},
      // One flow: the duration is its time, the convexity 5 * 6 * v^2.
      {Floats({100}), Floats({5}), 0.05,
       "{'PV': 78.3526166468, 'macaulay': 5.0, 'modified': 4.7619047619, 'convexity': 27.2108843537}"},
      {Floats({100, 50}), Floats({0, 0}), 0.05, "{'PV': 150.0, 'macaulay': 0.0, 'modified': 0.0, 'convexity': 0.0}"},
      // A zero amount is accepted and weighs nothing.
      {Floats({0, 10}), Floats({1, 2}), 0.05,
       "{'PV': 9.07029478458, 'macaulay': 2.0, 'modified': 1.90476190476, 'convexity': 5.44217687075}"},
  };
  for (const auto& c : cases) EXPECT_EQ(run_case(body_of("act_duration_convexity"), c), c.want) << label(c);
}

TEST(CashFlowsTest, DurationRefusals) {
  // The first case passes every input check, since zero amounts are allowed, and is refused only
  // for its present value of zero.
  Case cases[] = {
      {Floats({0, 0}), Floats({1, 2}), 0.05, "Value: the present value must be positive"},
      // Every amount is checked before the first time.
      {Floats({-1}), Floats({300}), 0.05, kAmounts},
      {Floats({5, kNaN}), Floats({1, 2}), 0.05, kAmounts},
      {Floats({5, kInf}), Floats({1, 2}), 0.05, kAmounts},
      {Floats({5, 5}), Floats({1, 201}), 0.05, kTimes},
      {Floats({-1, 5}), Floats({1}), 0.05, kLengths},
      {Floats({-1}), Floats({1}), 1.0, kRate},
  };
  for (const auto& c : cases) EXPECT_EQ(run_case(body_of("act_duration_convexity"), c), c.want) << label(c);
}

TEST(CashFlowsTest, WrongNumberOfInputsIsAnInternalFailure) {
  // Both bodies get two inputs instead of three; the expected error kind differs from the Value
  // kind that every refusal of bad input above carries.
  for (VecBody body : {body_of("act_present_value_cash_flows"), body_of("act_duration_convexity")}) {
    PyResult r = body({Floats({100}).get(), Floats({1}).get()});
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().kind, ErrorKind::Value);
  }
}

}  // namespace
}  // namespace qv::act
