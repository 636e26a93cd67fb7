#include "debug_stream.hpp"
#include "interest/annuity_yield.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "coerce/interop.hpp"
#include "py/work.hpp"
#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

NativeArgs yield_args(double PV, double R, std::int64_t n) {
  return {{"PV", CoercedValue::number(PV)}, {"R", CoercedValue::number(R)}, {"n", CoercedValue::integer(n)}};
}

// The body's first run on the inputs of `args`, fetched in input order.
PyResult first_run(const NativeArgs& args) {
  return body_of("act_annuity_yield")(
      {py_from_input(args.at("PV")), py_from_input(args.at("R")), py_from_input(args.at("n"))});
}

PyResult body(double PV, double R, std::int64_t n) { return first_run(yield_args(PV, R, n)); }

double yield_output(const PyResult& r, const char* key) {
  if (!r.ok() || !r.value().is(Kind::Dict)) return kNaN;
  for (const auto& [k, v] : r.value().dict().items) {
    if (k.str() == key && v.is(Kind::Float)) return v.as_float();
  }
  return kNaN;
}

using qv::act::test_support::DebugStream;

std::string show_pairs(const NativeOutcome& o) {
  std::string s;
  for (const OutputPair& p : o.as_done()->outputs) s += p.symbol + "=" + json_write(p.value) + " ";
  return s;
}

TEST(AnnuityYieldTest, YieldsOfTheWorkedExamples) {
  struct Case {
    double PV, R;
    std::int64_t n;
    std::string want;
  } cases[] = {
      {7721.73, 1000, 10, "{'i': 0.0500001314491, 'a_n': 7.72173}"},
      {4000, 1000, 5, "{'i': 0.0793082611605, 'a_n': 4.0}"},
      // v + v^2 = 1: the golden ratio less one.
      {1000, 1000, 2, "{'i': 0.61803398875, 'a_n': 1.0}"},
      // Just above the value of the payments at 99% (502.512562814).
      {502.6, 1000, 1, "{'i': 0.989653800239, 'a_n': 0.5026}"},
      {50000, 100, 1000, "{'i': 0.00159275528921, 'a_n': 500.0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(body(c.PV, c.R, c.n)), c.want) << c.PV << " " << c.R << " " << c.n;
}

TEST(AnnuityYieldTest, RefusalsInCheckOrder) {
  const char* positive = "Value: the present value and the payment must be a positive number";
  const char* above_total = "Value: the present value must be below the total of the payments (a positive yield)";
  struct Case {
    double PV, R;
    std::int64_t n;
    std::string want;
  } cases[] = {
      {12000, 1000, 10, above_total},
      {10000, 1000, 10, above_total},  // equal to n R: the test is strict
      {502.5, 1000, 1, "Value: the yield would exceed 99%"},
      {0, 1000, 10, positive},
      {-1, 1000, 10, positive},
      {1000, 0, 10, positive},
      {1000, -1, 10, positive},
      {kNaN, 1000, 10, positive},
      {1000, kInf, 10, positive},
      {-1, 1000, 0, positive},
      {1000, 1000, 0, "Value: the number of payments n must be a whole number of at least 1"},
      {1000, 1000, 1001, "Value: n must be at most 1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(body(c.PV, c.R, c.n)), c.want) << c.PV << " " << c.R << " " << c.n;
}

// Near n R the closed form of the equation lost the yield's digits: PV = 9999,
// R = 1000, n = 10 gave 1.8183139829e-05 against the exact 1.81831406101e-05.
// Expected values are the exact roots for the same double inputs.
TEST(AnnuityYieldTest, SmallYieldsKeepEveryShownDigit) {
  struct Case {
    double PV, R;
    std::int64_t n;
    double exact;
  } cases[] = {
      {9999, 1000, 10, 1.8183140610078154e-5},
      {9999.9, 1000, 10, 1.8181950414431296e-6},
      {9999.9999999, 1000, 10, 1.8181956627284416e-12},
      {999.9, 1000, 1, 0.00010001000100012275},
      {99999, 1000, 100, 1.9802113519397934e-7},
      {999999, 1000, 1000, 1.9980033313351122e-9},
      {999999.999, 1000, 1000, 1.9980020942353327e-12},
      // n R is not a double here: the surplus n R - PV must be taken exactly.
      {0.6999999, 0.1, 7, 3.5714289551756499e-8},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(yield_output(body(c.PV, c.R, c.n), "i"), c.exact, 6e-12 * c.exact) << c.PV << " " << c.R << " " << c.n;
  }
}

TEST(AnnuityYieldTest, YieldBelowTheBracketIsRefused) {
  // Exact yields 9.09e-13 and 2.0e-13: below the search's lower end.
  const char* below = "Value: the yield would be below 1e-12 (the present value is too close to the total of the payments)";
  EXPECT_EQ(show(body(9999.99999995, 1000, 10)), below);
  EXPECT_EQ(show(body(999999.9999, 1000, 1000)), below);
}

TEST(AnnuityYieldTest, EquationFunction) {
  V f = annuity_yield_equation(F(1000), I(10), F(7721.73));
  // The upper end is the value of the payments at 99% less PV, to the bit.
  V x = F(0.99);
  V at_99 = F(1000) * (1.0 - body::pow(F(1.99), I(-10))) / 0.99 - F(7721.73);
  EXPECT_EQ(show(body::call(f, x).get()), show(at_99.get()));
  EXPECT_EQ(show(py_call(f.get(), PyValue::flt(0.05))), "0.00492918481813831");
  // Called without an argument, the trial rate is None.
  EXPECT_EQ(show(f.get().function().fn({})), "Type: unsupported operand for +");
  // A zero rate is not a small rate: its division fails as in the closed form.
  EXPECT_EQ(show(py_call(f.get(), PyValue::flt(0.0))), "ZeroDivision");
}

TEST(AnnuityYieldRunnerTest, SolvedAnswersHaveTheResidualOfTheEquation) {
  struct Case {
    double PV, R;
    std::int64_t n;
    std::string pairs;
  } cases[] = {
      {7721.73, 1000, 10, "i=0.0500001314491 a_n=7.72173 "},
      {4000, 1000, 5, "i=0.0793082611605 a_n=4.0 "},
      {1000, 1000, 2, "i=0.61803398875 a_n=1.0 "},
      {502.6, 1000, 1, "i=0.989653800239 a_n=0.5026 "},
      // The closed form of the check gives 5.2e-5 and 6.5e-9 here.
      {9999.9999999, 1000, 10, "i=1.81819566273e-12 a_n=9.9999999999 "},
      {999999, 1000, 1000, "i=1.99800333134e-9 a_n=999.999 "},
  };
  for (const auto& c : cases) {
    NativeArgs args = yield_args(c.PV, c.R, c.n);
    DebugStream debug("");
    NativeOutcome o = run_annuity_yield(first_run(args), args);
    ASSERT_NE(o.as_done(), nullptr) << c.PV;
    EXPECT_EQ(show_pairs(o), c.pairs);
    EXPECT_LT(o.as_done()->residual, 1e-12) << c.PV;
    EXPECT_EQ(debug.text(), "") << c.PV;
  }
}

TEST(AnnuityYieldRunnerTest, FirstResultClassification) {
  NativeArgs args = yield_args(12000, 1000, 10);
  {
    DebugStream debug("1");
    NativeOutcome o = run_annuity_yield(first_run(args), args);
    ASSERT_NE(o.as_rejected(), nullptr);
    EXPECT_EQ(o.as_rejected()->reason, "the present value must be below the total of the payments (a positive yield)");
    EXPECT_EQ(debug.text(), "");
  }
  {
    DebugStream debug("");
    EXPECT_TRUE(run_annuity_yield(PyError::zero_division(), args).is_no_answer());
    EXPECT_EQ(debug.text(), "internal error: ZeroDivision\n");
  }
  {
    DebugStream debug("");
    EXPECT_TRUE(run_annuity_yield(PyError::unsupported("work limit"), args).is_no_answer());
    EXPECT_EQ(debug.text(), "internal error: Unsupported(\"work limit\")\n");
  }
  {
    DebugStream debug(std::nullopt);
    EXPECT_TRUE(run_annuity_yield(PyError::zero_division(), args).is_no_answer());
    EXPECT_EQ(debug.text(), "");
  }
  {
    DebugStream debug("");
    EXPECT_TRUE(run_annuity_yield(L({F(0.05)}).get(), args).is_no_answer());
    EXPECT_EQ(debug.text(), "");
  }
}

PyValue outputs(double i, double a_n) {
  return py_dict_new({{py_str_new("i"), PyValue::flt(i)}, {py_str_new("a_n"), PyValue::flt(a_n)}});
}

TEST(AnnuityYieldRunnerTest, OutputsThatAreNotFiniteAreRefused) {
  // As for every procedure: an overflow is a property of the inputs, never an answer.
  NativeArgs args = yield_args(1, 1, 1);
  for (const PyValue& first : {outputs(1e-3, kInf), outputs(kNaN, 1)}) {
    NativeOutcome o = run_annuity_yield(first, args);
    ASSERT_NE(o.as_rejected(), nullptr);
    EXPECT_EQ(o.as_rejected()->reason, "the result is too large to represent for these inputs");
  }
}

TEST(AnnuityYieldRunnerTest, ResidualFromCraftedOutputs) {
  // PV = R = 1, n = 1: the equation's relative error at i is about i / (1 + i).
  NativeArgs args = yield_args(1, 1, 1);
  struct Case {
    const char* label;
    PyValue first;
    double residual;  // NaN: the residual must be NaN
    std::string line;
  } cases[] = {
      {"a_n off: its distance wins", outputs(1e-3, 1.5), 0.3333333333333333,
       "check failed: residual 0.3333333333333333\n"},
      {"a_n of the other sign", outputs(1e-3, -1), 2.0, "check failed: residual 2\n"},
      {"a_n negative and smaller", outputs(1e-3, -0.5), 1.5, "check failed: residual 1.5\n"},
      {"equation error wins", outputs(0.25, 1), 0.20000000000000018,
       "check failed: residual 0.20000000000000018\n"},
      // The closed form would give 8.9e-5 at this yield.
      {"tiny yield, no line", outputs(1e-12, 1), 1.000088900582341e-12, ""},
      {"no yield", py_dict_new({{py_str_new("a_n"), PyValue::flt(1.0)}}), kInf, "check failed: residual inf\n"},
      {"yield not a number",
       py_dict_new({{py_str_new("i"), py_str_new("x")}, {py_str_new("a_n"), PyValue::flt(1.0)}}), kInf,
       "check failed: residual inf\n"},
  };
  for (auto& c : cases) {
    DebugStream debug("");
    NativeOutcome o = run_annuity_yield(c.first, args);
    std::string text = debug.text();
    ASSERT_NE(o.as_done(), nullptr) << c.label;
    if (std::isnan(c.residual)) {
      EXPECT_TRUE(std::isnan(o.as_done()->residual)) << c.label;
    } else {
      EXPECT_EQ(o.as_done()->residual, c.residual) << c.label;
    }
    EXPECT_EQ(text, c.line) << c.label;
  }
}

TEST(AnnuityYieldRunnerTest, InputsOfTheCall) {
  NativeArgs args = yield_args(7721.73, 1000, 10);
  PyResult first = first_run(args);
  {
    // A symbol the procedure does not declare changes nothing.
    NativeArgs extra = args;
    extra.emplace("zz", CoercedValue::text("1"));
    NativeOutcome o = run_annuity_yield(first, extra);
    ASSERT_NE(o.as_done(), nullptr);
    EXPECT_LT(o.as_done()->residual, 1e-12);
  }
  {
    // An input missing from the call: the check cannot run, so the outputs
    // are not vouched for.
    NativeArgs missing = args;
    missing.erase("R");
    DebugStream debug("");
    NativeOutcome o = run_annuity_yield(first, missing);
    ASSERT_NE(o.as_done(), nullptr);
    EXPECT_EQ(o.as_done()->residual, kInf);
    EXPECT_EQ(show_pairs(o), "i=0.0500001314491 a_n=7.72173 ");
    EXPECT_EQ(debug.text(), "check failed: residual inf\n");
  }
}

TEST(AnnuityYieldRunnerTest, WorkLimitInTheCheckFailsIt) {
  NativeArgs args = yield_args(7721.73, 1000, 10);
  PyResult first = first_run(args);
  DebugStream debug("");
  set_work_limit(work_steps());  // the check's first operation is one step too many
  NativeOutcome o = run_annuity_yield(first, args);
  reset_work_limit();
  clear_work_stop();
  ASSERT_NE(o.as_done(), nullptr);
  EXPECT_TRUE(std::isnan(o.as_done()->residual));
  EXPECT_EQ(debug.text(), "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n");
}

}  // namespace
}  // namespace qv::act
