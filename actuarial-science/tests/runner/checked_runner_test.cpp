/*
 * Drives run_checked, which turns a procedure body's first result into an outcome and then re-runs
 * the body to measure a residual between the two runs. Each test makes the first run itself, as
 * the dispatcher would, and hands run_checked that result, the converted arguments, the body and
 * the declared input names; the second run's inputs are rebuilt from the arguments in that order.
 * An outcome is done with outputs and a residual, rejected with a reason, or no answer. Fake
 * bodies share the global run count g_runs, and DebugStream captures the runner's debug lines, so
 * each test resets, runs and reads in that order.
 */
#include "runner/checked_runner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debug_stream.hpp"
#include "json/json.hpp"
#include "coerce/interop.hpp"
#include "py/work.hpp"
#include "py/distance.hpp"
#include "support/finish_outputs.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

// Fake bodies see which run they are in through this count: a body is a
// plain function, so its state lives here.
int g_runs = 0;

// The declared inputs, in the order the second run builds its argument vector from the NativeArgs
// map.
const std::string_view kXY[] = {"x", "y"};

// x and y as floats, converted the way the dispatcher converts them.
NativeArgs xy_args(double x = 1.5, double y = 2.5) {
  return {{"x", CoercedValue::number(x)}, {"y", CoercedValue::number(y)}};
}

// The first run, as the dispatcher makes it.
NativeOutcome run(ProcedureBody body, const NativeArgs& args = xy_args()) {
  // Reset first, so a counting body sees 1 on this run and 2 on the re-run that run_checked makes.
  g_runs = 0;
  PyVec inputs = {py_from_input(args.at("x")), py_from_input(args.at("y"))};
  return run_checked(body(inputs), args, body, kXY);
}

// -1 marks an outcome that is not done; every residual tested here is 0, positive, infinite or
// NaN, so it cannot be mistaken for one.
double residual(const NativeOutcome& o) { return o.as_done() ? o.as_done()->residual : -1.0; }

// Writes the outputs in their given order as one JSON object, so a single string checks both
// values and order.
std::string outputs_json(const NativeOutcome& o) {
  if (!o.as_done()) return "not done";
  JsonObject members;
  for (const OutputPair& p : o.as_done()->outputs) members.emplace_back(p.symbol, p.value);
  return json_write(JsonValue::object(std::move(members)));
}

// With the default x = 1.5 and y = 2.5 this gives AV 4.0, PV 3.75 and factor 0.6; both runs see
// the same inputs, so the residual is 0.
PyResult sum_and_product(ProcedureInputs in) {
  ++g_runs;
  return body::run_body([&] {
    V x = in[0], y = in[1];
    return body::dict({{"AV", x + y}, {"PV", x * y}, {"factor", x / y}});
  });
}

TEST(CheckedRunnerTest, DictOutputsInOrderWithAZeroResidual) {
  NativeOutcome o = run(sum_and_product);
  ASSERT_NE(o.as_done(), nullptr);
  EXPECT_EQ(outputs_json(o), R"({"AV":4.0,"PV":3.75,"factor":0.6})");
  EXPECT_EQ(residual(o), 0.0);
  // Two runs: the body counts once for the first run made in run() and once for the re-run.
  EXPECT_EQ(g_runs, 2);
}

TEST(CheckedRunnerTest, EmptyDictIsDoneWithNothing) {
  // An empty dict is still a dict: the outcome is done, with no outputs and nothing to compare.
  NativeOutcome o = run([](ProcedureInputs) -> PyResult { return body::dict({}).get(); });
  ASSERT_NE(o.as_done(), nullptr);
  EXPECT_TRUE(o.as_done()->outputs.empty());
  EXPECT_EQ(residual(o), 0.0);
}

TEST(CheckedRunnerTest, ValueErrorIsARefusalAfterOneRun) {
  DebugStream debug("");
  NativeOutcome o = run([](ProcedureInputs) -> PyResult {
    ++g_runs;
    return PyError::value("the interest rate i must lie between 0 and 100% (write 5% or 0.05)");
  });
  ASSERT_NE(o.as_rejected(), nullptr);
  EXPECT_EQ(o.as_rejected()->reason, "the interest rate i must lie between 0 and 100% (write 5% or 0.05)");
  // A refusal stops before the re-run and writes no debug line.
  EXPECT_EQ(g_runs, 1);
  EXPECT_EQ(debug.text(), "");
}

PyResult divides_by_zero(ProcedureInputs) { return PyError::zero_division(); }

TEST(CheckedRunnerTest, OtherErrorsGiveNoAnswerAndADebugLine) {
  struct Case {
    std::optional<const char*> debug;
    const char* want;
  };
  // A debug setting of "" and of "1" both print the internal error line; with no setting nothing
  // is written, and the outcome is no answer in every case.
  for (const Case& c : {Case{"", "internal error: ZeroDivision\n"}, Case{"1", "internal error: ZeroDivision\n"},
                        Case{std::nullopt, ""}}) {
    DebugStream debug(c.debug);
    EXPECT_TRUE(run(divides_by_zero).is_no_answer());
    EXPECT_EQ(debug.text(), c.want);
  }
  DebugStream debug("");
  EXPECT_TRUE(run([](ProcedureInputs) -> PyResult { return PyError::key("'x'"); }).is_no_answer());
  EXPECT_EQ(debug.text(), "internal error: Key(\"'x'\")\n");
}

TEST(CheckedRunnerTest, ResultThatIsNotADictGivesNoAnswerSilently) {
  DebugStream debug("");
  // A list or a bare float is not a dict: no answer, and unlike the errors above no debug line.
  EXPECT_TRUE(run([](ProcedureInputs in) -> PyResult { return py_list_new(PyVec(in.begin(), in.end())); }).is_no_answer());
  EXPECT_TRUE(run([](ProcedureInputs) -> PyResult { return PyValue::flt(1.0); }).is_no_answer());
  EXPECT_EQ(debug.text(), "");
}

// An overflow must not come back as an answer with a null value.
TEST(CheckedRunnerTest, NonFiniteOutputsAreRefused) {
  struct Case {
    const char* label;
    ProcedureBody body;
  };
  const Case cases[] = {
      {"+inf", [](ProcedureInputs) -> PyResult { return body::dict({{"AV", F(kInf)}, {"PV", F(1.0)}}).get(); }},
      {"-inf", [](ProcedureInputs) -> PyResult { return body::dict({{"PV", F(1.0)}, {"AV", F(-kInf)}}).get(); }},
      {"NaN", [](ProcedureInputs) -> PyResult { return body::dict({{"AV", F(kNaN)}}).get(); }},
      {"in a list", [](ProcedureInputs) -> PyResult { return body::dict({{"g", L({F(0.5), F(kInf)})}}).get(); }},
      {"in a nested list",
       [](ProcedureInputs) -> PyResult { return body::dict({{"T", L({L({F(1.0)}), L({F(kNaN)})})}}).get(); }},
      {"complex part", [](ProcedureInputs) -> PyResult { return body::dict({{"z", V(PyValue::complex(1.0, kInf))}}).get(); }},
  };
  // Each case puts a NaN or an infinity somewhere in the outputs, down to a nested list or the
  // imaginary part of a complex, and each is rejected with the same reason and no debug line.
  for (const Case& c : cases) {
    DebugStream debug("");
    NativeOutcome o = run(c.body);
    ASSERT_NE(o.as_rejected(), nullptr) << c.label;
    EXPECT_EQ(o.as_rejected()->reason, "the result is too large to represent for these inputs") << c.label;
    EXPECT_EQ(debug.text(), "") << c.label;
  }
}

TEST(CheckedRunnerTest, LargeFiniteAndNonFloatOutputsAreKept) {
  NativeOutcome o = run([](ProcedureInputs) -> PyResult {
    // The largest finite double stays; an int, the text "inf" and a bool are not floats, so none
    // of them is refused.
    return body::dict({{"big", F(1.7976931348623157e308)}, {"n", Big10(20)}, {"s", S("inf")}, {"b", B(true)}}).get();
  });
  ASSERT_NE(o.as_done(), nullptr);
  EXPECT_EQ(o.as_done()->outputs.size(), 4u);
  EXPECT_EQ(residual(o), 0.0);
}

// The second run's value 1e9 - k against the first run's 1e9: a distance of
// exactly k * 1e-9.
double g_step = 0.0;
// Tells the runs apart by the run count, so g_runs must be 0 before each call, as run() makes it.
PyResult drifts(ProcedureInputs) {
  double x = ++g_runs == 1 ? 1e9 : 1e9 - g_step;
  return body::dict({{"x", F(x)}}).get();
}

TEST(CheckedRunnerTest, ResidualThresholdOfTheDebugLine) {
  struct Case {
    double step;
    double residual;
    const char* line;
  };
  // A residual of 1e-9 writes nothing and 2e-9 writes the check-failed line, so the threshold lies
  // between them; a step of 1e9 puts 0 against 1e9, a distance of 1.
  for (const Case& c : {Case{1.0, 1e-9, ""}, Case{2.0, 2e-9, "check failed: residual 0.000000002\n"},
                        Case{1e9, 1.0, "check failed: residual 1\n"}}) {
    g_step = c.step;
    DebugStream debug("");
    NativeOutcome o = run(drifts);
    EXPECT_EQ(residual(o), c.residual) << c.step;
    EXPECT_EQ(debug.text(), c.line) << c.step;
  }
}

TEST(CheckedRunnerTest, SecondRunWithAnExtraOutputIsInfinite) {
  DebugStream debug("");
  NativeOutcome o = run([](ProcedureInputs) -> PyResult {
    if (++g_runs == 1) return body::dict({{"a", F(1.0)}}).get();
    return body::dict({{"a", F(1.0)}, {"b", F(2.0)}}).get();
  });
  // The outputs are the first run's alone; a key only the second run has makes the residual
  // infinite.
  EXPECT_EQ(outputs_json(o), R"({"a":1.0})");
  EXPECT_EQ(residual(o), kInf);
  EXPECT_EQ(debug.text(), "check failed: residual inf\n");
}

// The second run's keys are found by the runtime's equality, whether they
// are the first run's strs, separately made equal strs, or equal numbers; the
// first equal key decides.
TEST(CheckedRunnerTest, KeysOfTheSecondRunAreFoundByEquality) {
  const auto keyed = [](PyValue k1, PyValue k2, double x) {
    PyValue d = py_dict_with_room(2);
    d.dict().items.emplace_back(std::move(k1), PyValue::flt(x));
    d.dict().items.emplace_back(std::move(k2), PyValue::flt(2 * x));
    return d;
  };
  struct Case {
    const char* label;
    ProcedureBody body;
    double residual;
  };
  const Case cases[] = {
      {"separately made strs",
       [](ProcedureInputs) -> PyResult {
         // 100 against 101 lies at 1 / 101: the difference is scaled by the larger magnitude.
         return PyValue(py_dict_new({{py_str_new("AV"), PyValue::flt(++g_runs == 1 ? 100.0 : 101.0)},
                                     {py_str_new("PV"), PyValue::flt(1.0)}}));
       },
       1.0 / 101.0},
      {"texts differing in one byte are other keys",
       [](ProcedureInputs) -> PyResult {
         return PyValue(py_dict_new({{py_str_new(++g_runs == 1 ? "AV" : "AW"), PyValue::flt(1.0)}}));
       },
       kInf},
      {"an int key and an equal float key",
       [](ProcedureInputs) -> PyResult {
         // The int key 1 and the float key 1.0 are found equal, and their values match, so the
         // residual is 0.
         return PyValue(py_dict_new({{++g_runs == 1 ? PyValue::integer(1) : PyValue::flt(1.0), PyValue::flt(1.0)}}));
       },
       0.0},
  };
  for (const Case& c : cases) {
    g_runs = 0;
    EXPECT_EQ(residual(run(c.body)), c.residual) << c.label;
  }
  // A key given twice: the second run's value is compared with the first
  // pair of that key, 1.0, so 2.0 lies at distance 0.5.
  g_runs = 0;
  PyResult first = keyed(py_str_new("a"), py_str_new("a"), 1.0);
  const NativeArgs args = xy_args();
  NativeOutcome o = run_checked(std::move(first), args, [](ProcedureInputs) -> PyResult {
    return PyValue(py_dict_new({{py_str_new("a"), PyValue::flt(2.0)}}));
  }, kXY);
  EXPECT_EQ(residual(o), 0.5);
}

TEST(CheckedRunnerTest, OutputOnlyTheFirstRunHasIsNotSeen) {
  NativeOutcome o = run([](ProcedureInputs) -> PyResult {
    if (++g_runs == 1) return body::dict({{"a", F(1.0)}, {"b", F(2.0)}}).get();
    return body::dict({{"a", F(1.0)}}).get();
  });
  // Only the second run's keys are looked up in the first run; the first run's "b" has no partner
  // and adds nothing.
  EXPECT_EQ(residual(o), 0.0);
}

TEST(CheckedRunnerTest, NaNDistanceLeavesTheResidual) {
  // value_distance of a finite value and an infinite one is NaN; max() keeps r.
  NativeOutcome o = run([](ProcedureInputs) -> PyResult {
    // The second run's infinity is not refused: the outcome is done, with the first run's value.
    return body::dict({{"a", F(++g_runs == 1 ? 1.0 : kInf)}}).get();
  });
  EXPECT_EQ(residual(o), 0.0);
}

TEST(CheckedRunnerTest, FailuresOfTheSecondRun) {
  struct Case {
    const char* label;
    ProcedureBody body;
    bool nan;
    const char* lines;
  };
  // A Value error or an overflow in the re-run makes the residual infinite with only the
  // check-failed line; an unsupported operation, a result that is not a dict, or an output
  // value_distance cannot convert makes it NaN and first writes a check-error line.
  const Case cases[] = {
      {"refused the second time",
       [](ProcedureInputs) -> PyResult {
         if (++g_runs == 2) return PyError::value("no");
         return body::dict({{"a", F(1.0)}}).get();
       },
       false, "check failed: residual inf\n"},
      {"internal error the second time",
       [](ProcedureInputs) -> PyResult {
         if (++g_runs == 2) return PyError::overflow();
         return body::dict({{"a", F(1.0)}}).get();
       },
       false, "check failed: residual inf\n"},
      {"unsupported the second time",
       [](ProcedureInputs) -> PyResult {
         if (++g_runs == 2) return PyError::unsupported("work limit");
         return body::dict({{"a", F(1.0)}}).get();
       },
       true, "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n"},
      {"second result not a dict",
       [](ProcedureInputs) -> PyResult {
         if (++g_runs == 2) return py_list_new({});
         return body::dict({{"a", F(1.0)}}).get();
       },
       true, "check error: Unsupported(\"method .items\")\ncheck failed: residual NaN\n"},
      // value_distance cannot take 10**400 as a float.
      {"outputs that cannot be compared",
       [](ProcedureInputs) -> PyResult { return body::dict({{"a", ++g_runs == 1 ? Big10(400) : F(1.0)}}).get(); },
       true, "check error: Overflow\ncheck failed: residual NaN\n"},
  };
  for (const Case& c : cases) {
    DebugStream debug("");
    NativeOutcome o = run(c.body);
    ASSERT_NE(o.as_done(), nullptr) << c.label;
    if (c.nan) {
      EXPECT_TRUE(std::isnan(residual(o))) << c.label;
    } else {
      EXPECT_EQ(residual(o), kInf) << c.label;
    }
    EXPECT_EQ(debug.text(), c.lines) << c.label;
  }
}

TEST(CheckedRunnerTest, WorkLimitDuringTheSecondRun) {
  NativeArgs args = xy_args();
  g_runs = 0;
  PyResult first = sum_and_product(PyVec{py_from_input(args.at("x")), py_from_input(args.at("y"))});
  DebugStream debug("");
  set_work_limit(work_steps());  // the second run's first addition is one step too many
  // Only the second run runs under the limit, since the first result was made before
  // set_work_limit.
  NativeOutcome o = run_checked(std::move(first), args, sum_and_product, kXY);
  // Both are undone here so the limit and the stop it set do not reach later tests.
  reset_work_limit();
  clear_work_stop();
  EXPECT_TRUE(std::isnan(residual(o)));
  EXPECT_EQ(debug.text(), "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n");
}

TEST(CheckedRunnerTest, InputsOfTheSecondRun) {
  // Entries the procedure does not declare are converted but never read.
  NativeArgs extra = xy_args();
  // z is not in kXY, so the second run never reads it and the residual stays 0.
  extra.emplace("z", CoercedValue::text("ignored"));
  EXPECT_EQ(residual(run(sum_and_product, extra)), 0.0);

  // A declared input missing from the call fails the second run (Key error).
  DebugStream debug("");
  g_runs = 0;
  PyResult first = sum_and_product(PyVec{PyValue::flt(1.5), PyValue::flt(2.5)});
  // Only x is given: building the second run's inputs fails on y, which counts as an infinite
  // residual with no check-error line, unlike Unsupported.
  NativeOutcome o = run_checked(std::move(first), {{"x", CoercedValue::number(1.5)}}, sum_and_product, kXY);
  EXPECT_EQ(residual(o), kInf);
  EXPECT_EQ(debug.text(), "check failed: residual inf\n");
}

// The outputs of a finished dict, as the runner gives them, against the
// runtime's own conversion of the same values: a float finished just now has
// its text taken from the finishing, every other value is converted.
std::vector<std::pair<V, V>> g_outputs;

PyResult finished_outputs(ProcedureInputs) {
  return body::run_body([&] {
    PyValue d = py_dict_with_room(g_outputs.size());
    // Each value goes through finished_value, so floats are finished as a body finishes them
    // before returning.
    for (const auto& [k, v] : g_outputs) d.dict().items.emplace_back(k.get(), finished_value(v).take());
    return V(std::move(d));
  });
}

TEST(CheckedRunnerTest, OutputsAreConvertedAsTheRuntimeConvertsThem) {
  g_outputs = {{"third", F(1.0 / 3.0)},     {"negative zero", F(-0.0)},   {"subnormal", F(5e-324)},
               {"tiny", F(1e-310)},         {"huge", F(1e308)},           {"tie", F(0.1234567890125)},
               {"negative", F(-2.0 / 3.0)}, {"money", F(1628.894626777442)}, {"whole", F(1e15)},
               {"int", I(7)},               {"bool", B(true)},            {"list", L({F(0.1 + 0.2), I(3)})},
               {"str", S("udd")},           {"none", None()}};
  // Made with no inputs, since finished_outputs reads none, to compare against what the runner
  // returns from its own call.
  const PyResult first = finished_outputs({});
  ASSERT_TRUE(first.ok());
  NativeOutcome o = run(finished_outputs);
  ASSERT_TRUE(o.as_done());
  const auto& outputs = o.as_done()->outputs;
  const PyPairs& items = first.value().dict().items;
  ASSERT_EQ(outputs.size(), items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(outputs[k].symbol, items[k].first.str());
    EXPECT_EQ(json_write(outputs[k].value), json_write(py_to_json(items[k].second))) << outputs[k].symbol;
  }
  // A float that is not finite is refused, never written.
  for (double bad : {kNaN, kInf, -kInf}) {
    g_outputs = {{"AV", F(1.0)}, {"bad", F(bad)}};
    NativeOutcome refused = run(finished_outputs);
    ASSERT_TRUE(refused.as_rejected());
    EXPECT_EQ(refused.as_rejected()->reason, kUnrepresentableResult);
  }
  // Cleared so the global list does not leak into later tests.
  g_outputs.clear();
}

// The re-run's outputs are compared as value_distance compares them, one
// more step for the largest so far: equal floats too, whichever their sign
// of zero, and a NaN of the second run, which leaves the residual as it was.
std::vector<std::pair<PyValue, PyValue>> g_runs_values;

// Keys o0, o1, ... in pair order; the first run returns each pair's first value and every later
// run its second.
PyResult one_output_per_pair(ProcedureInputs) {
  const bool second = ++g_runs > 1;
  PyPairs items;
  for (std::size_t k = 0; k < g_runs_values.size(); ++k) {
    const auto& [a, b] = g_runs_values[k];
    items.emplace_back(py_str_new("o" + std::to_string(k)), second ? b : a);
  }
  return py_dict_new(std::move(items));
}

// Worked from the cases: 1.0 against 1.5 is 0.5 / 1.5 = 1/3, 4 against -4 is 8 / 4 = 2, 1e308
// against -1e308 gives an infinite residual, and int 3 against float 3.0 is 0.
TEST(CheckedRunnerTest, ResidualAndStepsOfTheComparison) {
  struct Case {
    std::vector<std::pair<PyValue, PyValue>> values;
    double residual;
  } cases[] = {
      {{{F(1.0).get(), F(1.0).get()}}, 0.0},
      {{{F(0.0).get(), F(-0.0).get()}}, 0.0},
      {{{F(1.0).get(), F(1.5).get()}, {F(2.0).get(), F(2.0).get()}}, 1.0 / 3.0},
      {{{F(1.0).get(), F(kNaN).get()}}, 0.0},
      {{{F(4.0).get(), F(-4.0).get()}}, 2.0},
      {{{F(1e308).get(), F(-1e308).get()}}, kInf},
      {{{F(5e-324).get(), F(5e-324).get()}, {I(3).get(), F(3.0).get()}}, 0.0},
      {{{I(2).get(), I(3).get()}, {B(true).get(), B(true).get()}}, 1.0 / 3.0},
      {{{L({F(1.0)}).get(), L({F(1.0)}).get()}}, 0.0},
  };
  for (const Case& c : cases) {
    g_runs_values = c.values;
    std::uint64_t expected_steps = 0;
    // Calls value_distance directly on each pair to count the steps it spends there, plus the
    // extra step for each output.
    for (const auto& [a, b] : c.values) {
      const std::uint64_t before = work_steps();
      ASSERT_TRUE(value_distance(a, b).ok());
      expected_steps += work_steps() - before + 1;
    }
    const std::uint64_t before = work_steps();
    NativeOutcome o = run(one_output_per_pair);
    // The whole run, first run and re-run included, must cost exactly that sum, so building these
    // dicts adds no counted steps.
    EXPECT_EQ(work_steps() - before, expected_steps) << residual(o);
    EXPECT_EQ(residual(o), c.residual);
  }
  // Cleared so the global pairs do not leak into later tests.
  g_runs_values.clear();
}

}  // namespace
}  // namespace qv::act
