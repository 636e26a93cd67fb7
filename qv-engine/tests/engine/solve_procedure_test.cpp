// Solving a procedure: reading each given input (plain numbers, quantities
// with units, coerced values), missing inputs, the whole-number rule,
// conditions, the native entry and the output expressions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/plain_number.hpp"
#include "engine/procedure_steps.hpp"
#include "engine/split_number_unit.hpp"
#include "coerce/input_value_text.hpp"
#include "test_support/engine_test_support.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using engine_test::document;
using engine_test::load_test_pack;
using engine_test::native_pack;
using engine_test::parse_json;

// Wraps a raw string as a text input. json() parses its string first and wraps the resulting JSON
// value.
InputValue text(const char* s) { return InputValue::text(s); }
InputValue json(const char* s) { return InputValue::json(parse_json(s)); }

// Solves with no target, so each procedure answers for its own primary output.
Answer solve(const Pack& pack, std::string_view key, const std::vector<NamedInput>& inputs) {
  return engine_solve(pack, key, inputs, std::nullopt);
}

// The value the echo entry handed back for one symbol.
std::optional<JsonValue> echoed(const Answer& a, std::string_view symbol) {
  // Returns the first value whose symbol matches, and nothing when the echo did not hand that
  // symbol back.
  for (const OutputValue& v : a.values)
    if (v.symbol == symbol) return v.value;
  return std::nullopt;
}

// Built once and shared, including by the threads in CallsInARowLeaveNoTrace.
const Pack& test_pack() {
  static const Pack pack = native_pack();
  return pack;
}

// read_plain_number_text accepts inner and outer spaces (including the non-ASCII ones shown), a
// single a/b fraction, a leading sign, a bare leading or trailing point, and exponents. An
// underflowing 1e-400 reads as 0.0 rather than being refused. It refuses division by zero,
// percent, grouping commas and underscores, hex, non-ASCII digits and any result that is not
// finite. For example, "1e300/1e-300" overflows the quotient and is refused.
TEST(SolveProcedureNumbers, PlainNumberTexts) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const std::vector<Case> cases = {
      {"1 000", 1000.0},      {" 2.5 ", 2.5},       {"1/4", 0.25},          {"3e-2", 0.03},
      {"-7", -7.0},           {"+.5", 0.5},         {"5.", 5.0},            {"1E5", 1e5},
      {"1 e 5", 1e5},         {"\xC2\xA0" "3\xE2\x80\x83", 3.0},            {"- 1 / 8", -0.125},
      {"1e-400", 0.0},        {"1/0", std::nullopt}, {"1/0.0", std::nullopt}, {"5%", std::nullopt},
      {"abc", std::nullopt},  {"inf", std::nullopt}, {"nan", std::nullopt},  {"", std::nullopt},
      {"   ", std::nullopt},  {"1/2/3", std::nullopt}, {"e5", std::nullopt}, {".", std::nullopt},
      {"1e", std::nullopt},   {"--1", std::nullopt}, {"0x10", std::nullopt}, {"1,5", std::nullopt},
      {"1_000", std::nullopt}, {"\xC2\xBD", std::nullopt}, {"\xD9\xA1", std::nullopt},
      {"\xCE\xB1" "1", std::nullopt},
      // Values that are not finite are refused however they are written.
      {"inf/2", std::nullopt}, {"-INFINITY/3", std::nullopt}, {"nan/1", std::nullopt},
      {"1/inf", std::nullopt}, {"1e999", std::nullopt}, {"1e400/1", std::nullopt},
      {"1e300/1e-300", std::nullopt},
  };
  for (const Case& c : cases) {
    // The optional doubles are compared exactly, so "- 1 / 8" must give exactly -0.125.
    const std::optional<double> got = read_plain_number_text(c.text);
    EXPECT_EQ(got, c.value) << "'" << c.text << "'";
  }
}

// Each value goes to t_echo as x. Integers, floats, JSON booleans (as 1 and 0) and texts read as
// plain numbers all solve. A refusal quotes the value in its display form, for example "None" for
// JSON null and quotes around texts. A JSON number held as its text, "5", is refused here.
TEST(SolveProcedureNumbers, PlainNumberValuesThroughTheSolver) {
  struct Case {
    InputValue value;
    std::optional<double> base;  // nothing: refused
    const char* display;
  };
  const std::vector<Case> cases = {
      {InputValue::integer(5), 5.0, ""},
      {InputValue::flt(0.5), 0.5, ""},
      {json("true"), 1.0, ""},
      {json("false"), 0.0, ""},
      {text("1 000"), 1000.0, ""},
      {json("null"), std::nullopt, "None"},
      {json("[1]"), std::nullopt, "[1]"},
      {InputValue::json(JsonValue::number_text("5")), std::nullopt, "5"},
      {InputValue::flt(kNaN), std::nullopt, "nan"},
      {InputValue::flt(kInf), std::nullopt, "inf"},
      {InputValue::flt(-kInf), std::nullopt, "-inf"},
      {text("abc"), std::nullopt, "'abc'"},
      {text("inf/2"), std::nullopt, "'inf/2'"},
      {text(""), std::nullopt, "''"},
  };
  for (const Case& c : cases) {
    const Answer a = solve(test_pack(), "t_echo", {{"x", c.value}});
    // A value that reads must solve, with exactly that SI value, and be echoed back as a JSON
    // number.
    if (c.base) {
      EXPECT_EQ(a.outcome, Outcome::Solved) << a.message;
      EXPECT_EQ(a.si, (SiValues{{"x", *c.base}}));
      EXPECT_EQ(echoed(a, "x"), JsonValue::number(*c.base));
    } else {
      // The refusal message is built from the display column: "x=" + display + " is not a number."
      EXPECT_EQ(a.outcome, Outcome::InvalidInput);
      EXPECT_EQ(a.message, std::string("x=") + c.display + " is not a number.");
    }
  }
}

// split_number_unit takes a leading number and returns the rest, trimmed, as the unit, or "dflt"
// when nothing follows. For example, "  -2.5e3km  " gives -2500 and "km". An "e" with no exponent
// digits stays in the unit. "1,000 m" splits after the 1. "1e999 m" splits into infinity and "m",
// so finiteness is not checked at this step. Numeric inputs take the default unit, while JSON
// values are refused.
TEST(SolveProcedureNumbers, SplitNumberUnit) {
  struct Case {
    InputValue value;
    std::optional<double> number;
    const char* unit;
  };
  const std::vector<Case> cases = {
      {text("3 m/s"), 3.0, "m/s"},
      {text("  -2.5e3km  "), -2500.0, "km"},
      {text("7"), 7.0, "dflt"},
      {text("+.5 h"), 0.5, "h"},
      {text("5. m"), 5.0, "m"},
      {text("2e m"), 2.0, "e m"},  // an "e" without digits is part of the unit
      {text("2e+ m"), 2.0, "e+ m"},
      {text("1,000 m"), 1.0, ",000 m"},
      {text("\xE2\x80\x83" "4 \xC2\xB0" "C"), 4.0, "\xC2\xB0" "C"},
      {text("1e999 m"), kInf, "m"},
      {InputValue::integer(4), 4.0, "dflt"},
      {InputValue::flt(0.25), 0.25, "dflt"},
      {text(""), std::nullopt, ""},
      {text("   "), std::nullopt, ""},
      {text("m 3"), std::nullopt, ""},
      {text(". m"), std::nullopt, ""},
      {text("-"), std::nullopt, ""},
      {text("inf m"), std::nullopt, ""},
      {json("3"), std::nullopt, ""},
      {json("true"), std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto got = split_number_unit(c.value, "dflt");
    // ASSERT stops the case before the optional is dereferenced when presence differs.
    ASSERT_EQ(got.has_value(), c.number.has_value()) << input_value_display(c.value);
    if (!got) continue;
    EXPECT_EQ(got->number, *c.number) << input_value_display(c.value);
    EXPECT_EQ(got->unit, c.unit) << input_value_display(c.value);
  }
}

// Each quantity is converted to its kind's SI base unit. For example, 36 km/h = 36000 m / 3600 s =
// 10, 2.5e3 mm = 2.5 m, 25 °C adds the 273.15 offset to give 298.15, a temperature difference
// takes no offset, and 5% gives 0.05.
TEST(SolveProcedureNumbers, QuantitiesWithUnits) {
  struct Case {
    const char* name;
    InputValue value;
    double base;
  };
  const std::vector<Case> cases = {
      {"d", text("3 km"), 3000.0},
      {"d", text("3"), 3.0},  // the kind's own unit
      {"d", InputValue::integer(3), 3.0},
      {"d", text(" 2.5e3 mm "), 2.5},
      {"v", text("36 km/h"), 10.0},
      {"T", text("25 \xC2\xB0" "C"), 298.15},  // offset unit
      {"T", text("25 degC"), 298.15},
      {"T", text("300 K"), 300.0},
      {"dT", text("10 degC"), 10.0},  // a difference: no offset
      {"eta", text("5%"), 0.05},
  };
  for (const Case& c : cases) {
    const Answer a = solve(test_pack(), "t_echo", {{c.name, c.value}});
    ASSERT_EQ(a.outcome, Outcome::Solved) << c.name << " " << a.message;
    ASSERT_EQ(a.si.size(), 1u);
    // Every expected base is positive, so the relative tolerance of 1e-12·base is positive too.
    EXPECT_NEAR(a.si[0].second, c.base, 1e-12 * c.base) << c.name << "=" << input_value_display(c.value);
  }
}

// Covers a unit of the wrong dimension, an unreadable number or unit, and a value that is not
// finite after conversion. For example, 1e308 km = 1e311 m overflows to infinity. An input of an
// unknown kind reads as a plain number, so "3 m" is refused while "3" is accepted.
TEST(SolveProcedureNumbers, QuantityRefusals) {
  struct Case {
    const char* name;
    InputValue value;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"d", text("3 s"), "d is a length: its unit must be like m, not 's'."},
      {"dT", text("3 m"), "dT is a temperature difference: its unit must be like K, not 'm'."},
      {"d", text("abc"), "cannot read d='abc': give a number and a unit of length (e.g. '3 m')."},
      {"d", text("3 furlongs"), "cannot read d='3 furlongs': give a number and a unit of length (e.g. '3 m')."},
      {"dT", json("[1]"), "cannot read dT=[1]: give a number and a unit of temperature difference (e.g. '3 K')."},
      {"T", text("3 degC/s"),
       "cannot read T='3 degC/s': give a number and a unit of temperature (e.g. '3 K')."},
      // Not finite after reading: refused like any value that is not a number.
      {"d", text("1e999 m"), "d='1e999 m' is not a number."},
      {"d", text("1e308 km"), "d='1e308 km' is not a number."},
      {"d", InputValue::flt(kNaN), "d=nan is not a number."},
      // A kind the model does not have reads as a plain number.
      {"q", text("3 m"), "q='3 m' is not a number."},
  };
  for (const Case& c : cases) {
    const Answer a = solve(test_pack(), "t_echo", {{c.name, c.value}});
    EXPECT_EQ(a.outcome, Outcome::InvalidInput);
    EXPECT_EQ(a.message, c.message);
  }
  EXPECT_EQ(solve(test_pack(), "t_echo", {{"q", text("3")}}).si, (SiValues{{"q", 3.0}}));
}

// Names match exactly: other letter case, a trailing space, an empty name or another symbol are
// all refused. The message lists the declared inputs with their meanings, and lists nothing for a
// procedure with none.
TEST(SolveProcedureInputs, NamesMatchExactly) {
  const char* takes = "It takes: P (principal), i (annual effective interest rate), t (term in years).";
  for (const char* name : {"p", "P ", "", "PV"}) {
    const Answer a = solve(test_pack(), "t_value", {{name, text("1")}});
    EXPECT_EQ(a.outcome, Outcome::InvalidInput);
    EXPECT_EQ(a.message, std::string("'").append(name).append("' is not an input of t_value. ").append(takes));
  }
  Pack bare = load_test_pack(document(R"([{"key": "none", "native": true}])"));
  EXPECT_EQ(solve(bare, "none", {{"x", text("1")}}).message, "'x' is not an input of none. It takes: .");
}

// Inputs are checked in the order given, and the first fault is reported.
TEST(SolveProcedureInputs, FirstFailingInputInGivenOrderDecides) {
  EXPECT_EQ(solve(test_pack(), "t_value", {{"P", text("abc")}, {"zz", text("1")}}).message,
            "P='abc' is not a number.");
  EXPECT_EQ(solve(test_pack(), "t_value", {{"zz", text("1")}, {"P", text("abc")}}).message,
            "'zz' is not an input of t_value. It takes: P (principal), i (annual effective interest rate), "
            "t (term in years).");
  // Input faults come before missing inputs, which come before the
  // whole-number rule and the conditions.
  EXPECT_EQ(solve(test_pack(), "t_value", {{"t", text("2.5")}, {"i", text("x")}}).message, "i='x' is not a number.");
  // P is missing, so NeedsInput answers before the whole-number rule looks at t=2.5.
  EXPECT_EQ(solve(test_pack(), "t_value", {{"t", text("2.5")}, {"i", text("-2")}}).outcome, Outcome::NeedsInput);
  // With every input present, the whole-number rule on t answers before anything about i=-2.
  EXPECT_EQ(solve(test_pack(), "t_value", {{"P", text("1")}, {"t", text("2.5")}, {"i", text("-2")}}).message,
            "Accumulated and present value: t must be a whole number.");
}

// The message lists the missing symbols in declared order with their meanings, plus a fixed
// example call. No SI values and no solved_for are filled in.
TEST(SolveProcedureInputs, MissingInputs) {
  const Answer none = solve(test_pack(), "t_value", {});
  EXPECT_EQ(none.outcome, Outcome::NeedsInput);
  EXPECT_EQ(none.message,
            "t_value needs P, i, t (principal; annual effective interest rate; term in years). "
            "Example: solve('t_value', P=1000, i=0.05, t=10).");
  EXPECT_TRUE(none.si.empty() && !none.solved_for);
  // With i given, only P and t are listed as missing.
  EXPECT_EQ(solve(test_pack(), "t_value", {{"i", text("0.05")}}).message,
            "t_value needs P, t (principal; term in years). Example: solve('t_value', P=1000, i=0.05, t=10).");

  // Every input optional: the entry runs with no arguments at all.
  const Answer echo = solve(test_pack(), "t_echo", {});
  EXPECT_EQ(echo.outcome, Outcome::Solved);
  EXPECT_TRUE(echo.values.empty());
  EXPECT_EQ(echo.value, std::nullopt);
  EXPECT_EQ(echo.unit, "m");
}

// P given twice keeps its first place in the SI list with the later value 2000, so AV = 2000 ·
// 1.05^1 = 2100. The answer's input list holds three entries, not four.
TEST(SolveProcedureInputs, RepeatedNameKeepsFirstPlaceAndLaterValue) {
  const Answer a = solve(test_pack(), "t_value",
                         {{"P", text("1")}, {"i", text("0.05")}, {"P", text("2000")}, {"t", InputValue::integer(1)}});
  ASSERT_EQ(a.outcome, Outcome::Solved) << a.message;
  EXPECT_EQ(a.si, (SiValues{{"P", 2000.0}, {"i", 0.05}, {"t", 1.0}}));
  EXPECT_EQ(a.value, 2000.0 * 1.05);
  ASSERT_EQ(a.inputs.size(), 3u);
  EXPECT_EQ(a.inputs[0].name, "P");
  EXPECT_EQ(a.inputs[0].value, 2000.0);
}

// The thread keeps one work record from call to call: a call after a longer,
// a refused or a different one answers as it does on a fresh thread.
TEST(SolveProcedureInputs, CallsInARowLeaveNoTrace) {
  struct Call {
    const char* key;
    std::vector<NamedInput> inputs;
  };
  const std::vector<Call> calls = {
      {"t_echo", {{"mode", text(" UDD ")}, {"xs", text("1, 2, 3")}, {"label", text("a b")}, {"x", text("2")}}},
      {"t_value", {{"P", text("1")}, {"i", text("0.05")}, {"t", InputValue::integer(1)}}},
      {"t_value", {{"P", text("abc")}, {"i", text("0.05")}}},
      {"t_value", {{"i", text("0.07")}}},
      {"t_value", {{"P", text("2")}, {"P", text("3")}, {"i", text("0.01")}, {"t", InputValue::integer(2)}}},
      {"t_echo", {{"x", text("5")}}},
      {"t_value", {{"zz", text("1")}}},
      {"t_echo", {}},
  };
  std::vector<std::string> alone;
  for (const Call& c : calls) {
    // Each thread is joined before the next starts, so the push_back calls into alone never
    // overlap and keep call order.
    std::thread fresh([&] { alone.push_back(answer_json_text(solve(test_pack(), c.key, c.inputs))); });
    fresh.join();
  }
  for (int round = 0; round < 2; ++round)
    for (std::size_t n = 0; n < calls.size(); ++n)
      EXPECT_EQ(answer_json_text(solve(test_pack(), calls[n].key, calls[n].inputs)), alone[n]) << "call " << n;
}

// mode is trimmed and lowercased, xs becomes a list of floats, and n becomes an integer. Only the
// numeric x enters the SI values. The answer's input list has x first, then label and mode with
// their text, even though mode was given first.
TEST(SolveProcedureInputs, CoercedInputs) {
  const Answer a = solve(test_pack(), "t_echo",
                         {{"mode", text(" UDD ")}, {"xs", text("1, 2, 3")}, {"label", text("a b")},
                          {"n", text("130")}, {"x", text("2")}});
  ASSERT_EQ(a.outcome, Outcome::Solved) << a.message;
  EXPECT_EQ(echoed(a, "mode"), JsonValue::string("udd"));
  EXPECT_EQ(echoed(a, "xs"), parse_json("[1.0, 2.0, 3.0]"));
  EXPECT_EQ(echoed(a, "n"), JsonValue::integer(130));
  // Coerced values are not numeric inputs; texts are listed with NaN.
  EXPECT_EQ(a.si, (SiValues{{"x", 2.0}}));
  ASSERT_EQ(a.inputs.size(), 3u);
  EXPECT_EQ(a.inputs[0].name, "x");
  EXPECT_EQ(a.inputs[1].name, "label");
  EXPECT_EQ(a.inputs[1].text, "a b");
  EXPECT_TRUE(std::isnan(a.inputs[1].value));
  EXPECT_EQ(a.inputs[2].name, "mode");
  EXPECT_EQ(a.inputs[2].text, "udd");

  struct Case {
    const char* name;
    InputValue value;
    const char* message;
  };
  // The refusals cover a choice outside its list, too few vector entries, a value of the wrong
  // type, a non-numeric entry, and n below its lower bound of 1.
  const std::vector<Case> refusals = {
      {"mode", text("balducci"), "mode: one of udd, constant_force; got 'balducci'."},
      {"xs", text("5"), "xs: needs at least 2 entries, got 1."},
      {"xs", InputValue::integer(5), "xs: expected a vector, got 5."},
      {"xs", json(R"({"a": 1})"), "xs: 'a' is not a number."},
      {"n", text("0"), "n: must be at least 1, got 0."},
      {"label", InputValue::integer(3), "label: expected text, got 3."},
  };
  for (const Case& c : refusals) {
    const Answer r = solve(test_pack(), "t_echo", {{c.name, c.value}});
    EXPECT_EQ(r.outcome, Outcome::InvalidInput);
    EXPECT_EQ(r.message, c.message);
  }
}

// Values that read as whole numbers, including "-3" and "1e2", pass the rule for t. A non-whole t
// is refused, but solved_for stays "AV" and all three SI values are kept.
TEST(SolveProcedureChecks, WholeNumberRule) {
  struct Case {
    InputValue t;
    bool whole;
  };
  for (const Case& c : {Case{text("10"), true}, Case{text("-3"), true}, Case{text("1e2"), true},
                        Case{InputValue::flt(2.5), false}, Case{text("1/3"), false}, Case{text("0.1"), false}}) {
    const Answer a = solve(test_pack(), "t_value", {{"P", text("100")}, {"i", text("0")}, {"t", c.t}});
    if (c.whole) {
      EXPECT_EQ(a.outcome, Outcome::Solved) << a.message;
    } else {
      EXPECT_EQ(a.message, "Accumulated and present value: t must be a whole number.");
      EXPECT_EQ(a.solved_for, "AV");
      EXPECT_EQ(a.si.size(), 3u);
    }
  }
}

// One procedure whose one condition compares x with zero by `op`.
Pack condition_pack(std::string_view op, std::string_view diff = R"({"s": "x"})") {
  Pack pack = load_test_pack(document(R"([{"key": "c", "name": "Cond", "primary": "x", "native": true,
      "inputs": [{"symbol": "x", "kind": "number"}], "outputs": [{"symbol": "x", "kind": "number"}],
      "conditions": [{"text": "the test", "diff": )" +
                                      std::string(diff) + R"(, "op": ")" + std::string(op) + R"("}]}])"));
  pack.native = [](std::string_view, const NativeArgs& args) {
    return NativeOutcome::done({{"x", JsonValue::number(std::get<double>(args.at("x").data))}}, 0.0);
  };
  return pack;
}

// ">", "<", ">=" and "<=" compare exactly, so ±1e-300 decide them. "!=" uses a tolerance: 1e-12
// and -1e-13 count as zero, while -2e-12 and 1e-11 do not. "==", an empty op and unknown words
// never hold, even at 0.
TEST(SolveProcedureChecks, ConditionComparisons) {
  struct Case {
    const char* op;
    double x;
    bool holds;
  };
  const std::vector<Case> cases = {
      {">", 1, true},     {">", 0, false},      {">", -1, false},    {"<", -1, true},   {"<", 0, false},
      {">=", 0, true},    {">=", -1e-300, false}, {"<=", 0, true},   {"<=", 1e-300, false},
      {"!=", 1e-11, true}, {"!=", 1e-12, false}, {"!=", -1e-13, false}, {"!=", -2e-12, true},
      {"==", 0, false},   {"", 1, false},       {"gt", 1, false},
  };
  for (const Case& c : cases) {
    const Answer a = solve(condition_pack(c.op), "c", {{"x", InputValue::flt(c.x)}});
    EXPECT_EQ(a.outcome, c.holds ? Outcome::Solved : Outcome::InvalidInput) << c.op << " " << c.x;
    if (!c.holds) {
      EXPECT_EQ(a.message, "Cond: the condition the test does not hold for these inputs.");
    }
  }
}

// A condition holds only if its value can be decided. An evaluation error, a clearly complex
// value, NaN and -inf all fail. An imaginary part of 1e-13 is treated as real, so 1 > 0 holds.
TEST(SolveProcedureChecks, ConditionsThatCannotBeDecided) {
  struct Case {
    const char* diff;
    bool holds;
  };
  const std::vector<Case> cases = {
      {R"({"s": "missing"})", false},                                     // evaluation error
      {R"({"^": [{"n": -1}, {"n": 0.5}]})", false},                       // clearly complex
      {R"({"+": [{"n": 1}, {"c": [0, 1e-13]}]})", true},                  // complex by a rounding
      {R"({"*": [{"f": "log", "a": [{"n": 0}]}, {"n": 0}]})", false},     // NaN
      {R"({"f": "log", "a": [{"n": 0}]})", false},                        // -inf
  };
  for (const Case& c : cases)
    EXPECT_EQ(solve(condition_pack(">", c.diff), "c", {{"x", InputValue::flt(1)}}).outcome,
              c.holds ? Outcome::Solved : Outcome::InvalidInput)
        << c.diff;
}

// A percent text is accepted for a quantity of the rate kind but not as a plain number, so i='5%'
// is refused here.
TEST(SolveProcedureNative, EntryOutcomes) {
  const std::vector<NamedInput> value_inputs = {{"P", text("1000")}, {"i", text("5%")}, {"t", text("10")}};
  // 5% is not a plain number; 0.05 is.
  EXPECT_EQ(solve(test_pack(), "t_value", value_inputs).message, "i='5%' is not a number.");

  const Answer ok = solve(test_pack(), "t_value", {{"P", text("1000")}, {"i", text("0.05")}, {"t", text("10")}});
  ASSERT_EQ(ok.outcome, Outcome::Solved);
  // Both values are computed with std::pow, and the expected text uses json_number_text, so the
  // digits written must match the writer's output exactly.
  const double av = 1000 * std::pow(1.05, 10.0), pv = 1000 * std::pow(1.05, -10.0);
  EXPECT_EQ(answer_json_text(ok),
            R"({"outcome":"SOLVED","message":"","value":)" + json_number_text(av) +
                R"(,"unit":"","solved_for":"AV","si":[["P",1000.0],["i",0.05],["t",10.0]],"values":[["PV",)" +
                json_number_text(pv) + R"(,""],["AV",)" + json_number_text(av) +
                R"(,""]],"target":"AV","phrase":"accumulated value P(1+i)^t","assumptions":["0 < i < 1",)"
                R"("t in whole years"],"name":"Accumulated and present value",)"
                R"j("equation":"AV = P(1+i)^t; PV = P(1+i)^(-t)"})j");

  // i=1.5 passes reading but is rejected by the native entry, whose message prints the value with
  // six decimals. The three SI values are kept.
  const Answer rejected = solve(test_pack(), "t_value", {{"P", text("1")}, {"i", text("1.5")}, {"t", text("1")}});
  EXPECT_EQ(rejected.outcome, Outcome::InvalidInput);
  EXPECT_EQ(rejected.message, "Accumulated and present value: i must be below 1 (as a decimal rate), got 1.500000.");
  EXPECT_EQ(rejected.si.size(), 3u);

  // The remaining cases cover the silent test entry and a pack whose native entry is null; both
  // count as defects.
  EXPECT_EQ(solve(test_pack(), "t_silent", {{"x", text("1")}}).outcome, Outcome::InternalError);
  Pack no_entry = test_pack();
  no_entry.native = nullptr;
  const Answer missing = solve(no_entry, "t_value", {{"P", text("1")}, {"i", text("0")}, {"t", text("1")}});
  EXPECT_EQ(missing.outcome, Outcome::InternalError);
  EXPECT_EQ(missing.message,
            "Internal error: this is a defect in the engine, not a property of your question. Please report it "
            "with the question.");
}

// A residual up to 1e-9 inclusive solves, while 1.0000001e-9 does not. A failed residual gives
// InternalError with no value or values but keeps both SI entries.
TEST(SolveProcedureNative, ResidualAndListOutputs) {
  for (const auto& [residual, solved] : std::vector<std::pair<const char*, bool>>{
           {"0", true}, {"1e-9", true}, {"1.0000001e-9", false}, {"0.5", false}}) {
    const Answer a = solve(test_pack(), "t_echo", {{"d", text("2")}, {"residual", text(residual)}});
    EXPECT_EQ(a.outcome, solved ? Outcome::Solved : Outcome::InternalError) << residual;
    EXPECT_EQ(a.value, solved ? std::optional<double>(2.0) : std::nullopt);
    EXPECT_EQ(a.values.empty(), !solved);
    EXPECT_EQ(a.si.size(), 2u);
  }

  // A procedure whose outputs are a list has no single value, which is written as "value": null
  // alongside its two values.
  const Answer list = solve(test_pack(), "t_list", {{"x", text("1")}});
  EXPECT_EQ(list.outcome, Outcome::Solved);
  EXPECT_EQ(list.value, std::nullopt);
  const JsonValue written = parse_json(answer_json_text(list));
  EXPECT_TRUE(written.find("value")->is_null());
  EXPECT_EQ(written.find("values")->as_array().size(), 2u);
}

// Non-native procedures: outputs from expressions over the base values.
constexpr const char* kFormulaProcedures = R"json([
  {"key": "f_sum", "name": "Sum", "method": "s = a + b", "primary": "s",
   "inputs": [{"symbol": "a", "kind": "length", "meaning": "a length"},
              {"symbol": "b", "kind": "number", "meaning": "a number"},
              {"symbol": "m", "kind": "number", "type": "choice", "choices": ["x", "y"], "required": false},
              {"symbol": "w", "kind": "number", "type": "vector", "required": false}],
   "outputs": [{"symbol": "s", "kind": "length", "meaning": "the sum", "expr": {"+": [{"s": "a"}, {"s": "b"}]}},
               {"symbol": "z", "kind": "number", "expr": {"*": [{"s": "b"}, {"n": 0}]}}],
   "equations": [{"lhs": {"s": "s"}, "rhs": {"+": [{"s": "a"}, {"s": "b"}]}}]},
  {"key": "f_root", "name": "Root", "primary": "r", "inputs": [{"symbol": "b", "kind": "number"}],
   "outputs": [{"symbol": "r", "kind": "number", "expr": {"^": [{"s": "b"}, {"n": 0.5}]}}]},
  {"key": "f_exp", "name": "Exp", "primary": "y", "inputs": [{"symbol": "b", "kind": "number"}],
   "outputs": [{"symbol": "y", "kind": "number", "expr": {"f": "exp", "a": [{"s": "b"}]}}]},
  {"key": "f_pow", "name": "Pow", "primary": "y",
   "inputs": [{"symbol": "b", "kind": "number"}, {"symbol": "e", "kind": "number"}],
   "outputs": [{"symbol": "y", "kind": "number", "expr": {"^": [{"s": "b"}, {"s": "e"}]}}]},
  {"key": "f_none", "name": "None", "primary": "y", "inputs": [{"symbol": "b", "kind": "number"}],
   "outputs": [{"symbol": "y", "kind": "number"}]},
  {"key": "f_unknown", "name": "Unknown", "primary": "y", "inputs": [{"symbol": "b", "kind": "number"}],
   "outputs": [{"symbol": "y", "kind": "number", "expr": {"s": "c"}}]},
  {"key": "f_wrong", "name": "Wrong", "primary": "y", "inputs": [{"symbol": "b", "kind": "number"}],
   "outputs": [{"symbol": "y", "kind": "number", "expr": {"s": "b"}}],
   "equations": [{"lhs": {"s": "y"}, "rhs": {"+": [{"s": "b"}, {"n": 1e-6}]}}]},
  {"key": "f_unchecked", "name": "Unchecked", "primary": "y", "inputs": [{"symbol": "b", "kind": "number"}],
   "outputs": [{"symbol": "y", "kind": "number", "expr": {"s": "b"}}],
   "equations": [{"lhs": {"s": "y"}, "rhs": {"s": "nothing"}}]}
])json";

// Loaded once with no native entry, so each output comes from its expression over the base values.
const Pack& formula_pack() {
  static const Pack pack = load_test_pack(document(kFormulaProcedures));
  return pack;
}

// a = 2 km = 2000 m and b = -1, so s = 1999 m and z = b·0 = 0. The choice m is given as "Y" and
// accepted, but it is not listed among the SI values.
TEST(SolveProcedureFormulas, OutputsFromExpressions) {
  const Answer a = solve(formula_pack(), "f_sum", {{"a", text("2 km")}, {"b", text("-1")}, {"m", text("Y")}});
  ASSERT_EQ(a.outcome, Outcome::Solved) << a.message;
  EXPECT_EQ(answer_json_text(a),
            R"({"outcome":"SOLVED","message":"","value":1999.0,"unit":"m","solved_for":"s",)"
            R"("si":[["a",2000.0],["b",-1.0]],"values":[["s",1999.0,"m"],["z",0.0,""]],"target":"s",)"
            R"("phrase":"the sum","name":"Sum","equation":"s = a + b"})");
  // A choice is read for a non-native procedure; other declared types are not.
  EXPECT_EQ(solve(formula_pack(), "f_sum", {{"w", text("1 2")}}).message,
            "w: a vector input is not supported by this build.");
}

TEST(SolveProcedureFormulas, OutputRefusals) {
  struct Case {
    const char* key;
    double b;
    Outcome outcome;
    const char* message;
  };
  const char* defect =
      "Internal error: this is a defect in the engine, not a property of your question. Please report it with the "
      "question.";
  // e^-1000 is about 10^-434.3, reported as 1e-435. e^-720 is about 10^-312.7, which is subnormal
  // and reported as 1e-313. e^-700 is about 10^-304, which is still normal and solves. e^1000
  // overflows and counts as a defect, as do an output with no expression and one naming an unknown
  // symbol.
  const std::vector<Case> cases = {
      {"f_root", 4, Outcome::Solved, ""},
      {"f_root", -4, Outcome::InvalidInput, "Root: r has no real value for these inputs."},
      {"f_exp", -1000, Outcome::InvalidInput,
       "Exp: with these inputs, y comes out at about 1e-435, smaller than the smallest number this program can "
       "represent (about 1e-308): it is effectively zero."},
      {"f_exp", -720, Outcome::InvalidInput,  // a subnormal result
       "Exp: with these inputs, y comes out at about 1e-313, smaller than the smallest number this program can "
       "represent (about 1e-308): it is effectively zero."},
      {"f_exp", -700, Outcome::Solved, ""},
      {"f_exp", 1000, Outcome::InternalError, defect},
      {"f_none", 1, Outcome::InternalError, defect},
      {"f_unknown", 1, Outcome::InternalError, defect},
      {"f_wrong", 1, Outcome::InternalError, "I computed a value but it did not pass the checks, so I am not showing it."},
      {"f_unchecked", 1, Outcome::InternalError,
       "I computed a value but it did not pass the checks, so I am not showing it."},
  };
  for (const Case& c : cases) {
    const Answer a = solve(formula_pack(), c.key, {{"b", InputValue::flt(c.b)}});
    EXPECT_EQ(a.outcome, c.outcome) << c.key << " " << c.b;
    EXPECT_EQ(a.message, c.message) << c.key << " " << c.b;
  }
  // An estimate far beyond any integer type is written in full.
  const Answer far = solve(formula_pack(), "f_pow", {{"b", InputValue::flt(0.5)}, {"e", text("1e20")}});
  const std::string prefix = "Pow: with these inputs, y comes out at about 1e-";
  const std::string suffix = ", smaller than the smallest number this program can represent (about 1e-308): it "
                             "is effectively zero.";
  ASSERT_EQ(far.message.substr(0, prefix.size()), prefix) << far.message;
  ASSERT_GT(far.message.size(), prefix.size() + suffix.size());
  const std::string digits = far.message.substr(prefix.size(), far.message.size() - prefix.size() - suffix.size());
  EXPECT_EQ(digits.size(), 20u) << far.message;  // about 0.30103e20
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << far.message;
  EXPECT_EQ(far.message.substr(far.message.size() - suffix.size()), suffix);

  // An equation that fails by a relative 1e-6 keeps the descriptive fields.
  const Answer wrong = solve(formula_pack(), "f_wrong", {{"b", InputValue::flt(1)}});
  EXPECT_EQ(wrong.solved_for, "y");
  EXPECT_EQ(wrong.value, std::nullopt);
  EXPECT_TRUE(wrong.values.empty());
}


}  // namespace
}  // namespace qv
