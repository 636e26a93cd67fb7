// The answer record: request values, the request's cache key, the answers
// the builders make and the JSON in which callers read them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/answer_json.hpp"
#include "engine/error_answers.hpp"
#include "engine/procedure_answer.hpp"
#include "pack/kind_unit.hpp"
#include "engine/request_values.hpp"
#include "engine/spent_answer.hpp"
#include "engine/outcome.hpp"
#include "test_support/engine_test_support.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using engine_test::native_pack;
using namespace std::string_view_literals;
using engine_test::parse_json;
using engine_test::procedure_of;

// A Float compares by bits so that NaN equals NaN.
void expect_same_input(const InputValue& got, const InputValue& want, std::string_view context) {
  // Asserting the tags first means that, when want is a float, got is a float too, so the as_float
  // call below is valid.
  ASSERT_EQ(got.tag(), want.tag()) << context;
  // NaN never equals NaN under ==, so a NaN expectation checks only that the result is also NaN.
  if (want.is_float() && std::isnan(want.as_float())) {
    EXPECT_TRUE(std::isnan(got.as_float())) << context;
    return;
  }
  EXPECT_EQ(got, want) << context;
}

TEST(AnswerRequestValues, JsonMembersBecomeInputValues) {
  struct Case {
    const char* json;
    InputValue want;
  };
  // Integers within the 64-bit range stay integers, and -0 becomes 0. One past the maximum, or any
  // fraction or exponent such as "1e3", gives a float. Strings become text inputs. null, booleans,
  // arrays and objects stay JSON. 1e-999 underflows to the float 0.0, while 1e999 keeps its text.
  const std::vector<Case> cases = {
      {"1000", InputValue::integer(1000)},
      {"-7", InputValue::integer(-7)},
      {"-0", InputValue::integer(0)},
      {"9223372036854775807", InputValue::integer(9223372036854775807LL)},
      {"9223372036854775808", InputValue::flt(9223372036854775808.0)},
      {"1000.0", InputValue::flt(1000.0)},
      {"1e3", InputValue::flt(1000.0)},
      {"12345678901234567890", InputValue::flt(12345678901234567890.0)},
      {"0.1", InputValue::flt(0.1)},
      // Beyond the doubles: the number keeps its text, for the refusal's echo.
      {"1e999", InputValue::json(JsonValue::number_text("1e999"))},
      {"-1e999", InputValue::json(JsonValue::number_text("-1e999"))},
      {"1e-999", InputValue::flt(0.0)},
      {R"("3 m/s")", InputValue::text("3 m/s")},
      {R"("")", InputValue::text("")},
      {"null", InputValue::json(JsonValue::null())},
      {"true", InputValue::json(JsonValue::boolean(true))},
      {"[1, 2]", InputValue::json(parse_json("[1, 2]"))},
      {R"({"a": 1})", InputValue::json(parse_json(R"({"a": 1})"))},
  };
  for (const Case& c : cases) expect_same_input(json_to_input_value(parse_json(c.json)), c.want, c.json);
}

// A number read from a request is written back with the digits it was read
// with when they are few enough to be its shortest; they must be the ones
// the writer finds itself once it has forgotten them.
TEST(AnswerRequestValues, ARequestNumberIsWrittenAsTheWriterWritesIt) {
  // These fixed texts cover trailing zeros ("0.10", "100.000"), subnormals ("4.9e-324", "1e-320"),
  // the smallest normal double and the largest finite double.
  std::vector<std::string> texts = {"0.1", "0.10", "134365.11", "-0.0005", "1.5e300", "1E-7", "123456789012345.0",
                                    "0.000123456789012345", "9.99999999999999e22", "2.2250738585072014e-308",
                                    "1e-320", "4.9e-324", "100.000", "1.7976931348623157e308"};
  // The fixed seed makes the 20000 generated texts the same on every run.
  std::mt19937_64 rng(7);
  for (int k = 0; k < 20000; ++k) {
    // The modulus gives at most 15 digits.
    std::string digits = std::to_string(rng() % 1000000000000000ULL);
    // point ranges over 0 to the digit count. For digits "1234", point 2 gives "12.340" and point
    // 0 gives "0.12340". The appended "0" leaves a trailing zero that the shortest form drops.
    const std::size_t point = rng() % (digits.size() + 1);
    std::string text = digits.substr(0, point) + (point ? "" : "0") + "." + digits.substr(point) + "0";
    // One text in three gets an exponent from -300 to 299, since rng() % 600 - 300 spans that
    // range.
    if (rng() % 3 == 0) text += "e" + std::to_string(int(rng() % 600) - 300);
    if (rng() % 2) text = "-" + text;
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const InputValue v = json_to_input_value(JsonValue::number_text(text));
    // A text that does not become a float, such as one that overflows, has nothing to compare and
    // is skipped.
    if (!v.is_float()) continue;
    const std::string written = json_number_text(v.as_float());
    // Eight writes of other values come between the two writes of this value. The second write is
    // then compared with the first.
    for (int k = 1; k <= 8; ++k) json_number_text(k * 1e-300);  // pushes the noted text out
    EXPECT_EQ(written, json_number_text(v.as_float())) << text;
  }
}

TEST(AnswerRequestValues, NumbersFromOtherProducers) {
  // Number texts that no JSON reader makes, but a caller may build.
  expect_same_input(json_to_input_value(JsonValue::number_text("+5")), InputValue::integer(5), "+5");
  // "+5" is read as the integer 5. "+-5", "" and "inf" are not numbers, so each comes back as JSON
  // holding the same number text.
  for (const char* text : {"+-5", "", "inf"})
    expect_same_input(json_to_input_value(JsonValue::number_text(text)), InputValue::json(JsonValue::number_text(text)),
                      text);
}

TEST(AnswerRequestValues, RequestToArguments) {
  const SolveArguments obj = request_to_arguments(
      parse_json(R"({"key": "t_value", "inputs": {"P": "1000", "i": 0.05, "t": 10}, "target": "AV",
                     "budget": 5, "ms": 100})"));
  EXPECT_EQ(obj.key, "t_value");
  EXPECT_EQ(obj.target, "AV");
  // Object inputs keep the request's member order. The string "1000" stays text and is not read as
  // a number.
  EXPECT_EQ(obj.inputs, (std::vector<NamedInput>{{"P", InputValue::text("1000")},
                                                 {"i", InputValue::flt(0.05)},
                                                 {"t", InputValue::integer(10)}}));

  // List elements: the name only from a leading string, the value only from
  // a second item.
  const SolveArguments list = request_to_arguments(
      parse_json(R"({"key": 5, "inputs": [["P", 1, "extra"], [3, "x"], ["i"], [], "P", null], "target": 7})"));
  // A key that is not a string becomes "". A target that is not a string becomes nullopt.
  EXPECT_EQ(list.key, "");
  EXPECT_EQ(list.target, std::nullopt);
  const InputValue null_value = InputValue::json(JsonValue::null());
  // ["P", 1, "extra"] gives P = 1 and ignores the third item. [3, "x"] has no leading string, so
  // its name is "". ["i"], [], the bare "P" and null each get the null JSON value.
  EXPECT_EQ(list.inputs, (std::vector<NamedInput>{{"P", InputValue::integer(1)},
                                                  {"", InputValue::text("x")},
                                                  {"i", null_value},
                                                  {"", null_value},
                                                  {"", null_value},
                                                  {"", null_value}}));

  // An array, a string, null, or inputs given as a string all yield no inputs and no target.
  for (const char* odd : {R"([1, 2])", R"("t_value")", R"({"key": "k", "inputs": "P=1"})", "null"}) {
    const SolveArguments a = request_to_arguments(parse_json(odd));
    EXPECT_TRUE(a.inputs.empty()) << odd;
    EXPECT_EQ(a.target, std::nullopt) << odd;
  }
}

TEST(AnswerRequestValues, CacheKeyText) {
  struct Case {
    const char* request;
    const char* key;
  };
  // The key is a compact JSON array of key, inputs and target, in that order whatever order the
  // request uses. An absent member, or a request that is not an object, gives null. An inputs
  // object keeps its own member order, as the b before a case shows. Quotes, backslashes, newlines
  // and control characters are escaped, while é stays as raw UTF-8 bytes.
  const std::vector<Case> cases = {
      {R"({"key": "act_perpetuity", "inputs": {"i": "0.05"}})", R"(["act_perpetuity",{"i":"0.05"},null])"},
      {R"([1, 2])", "[null,null,null]"},
      {R"("act_perpetuity")", "[null,null,null]"},
      // Members in the canonical order whatever the request's order; budget
      // and ms take no part; numbers keep their text.
      {R"({"budget": 9, "target": "AV", "ms": 5, "inputs": [["P", 1.50], ["t", 1e1]], "key": "k"})",
       R"(["k",[["P",1.50],["t",1e1]],"AV"])"},
      {R"({"key": "k", "inputs": {"a": "x\"y\\z\n\u0001é"}, "target": null})",
       "[\"k\",{\"a\":\"x\\\"y\\\\z\\n\\u0001\xC3\xA9\"},null]"},
      {R"({"key": 7, "inputs": {"b": 1, "a": 2}})", R"([7,{"b":1,"a":2},null])"},
  };
  for (const Case& c : cases) EXPECT_EQ(request_cache_key(parse_json(c.request)), c.key) << c.request;
}

TEST(AnswerRequestValues, CacheKeyAbsentWhenTheRequestCannotBeWrittenFaithfully) {
  // The writer would repair these strings into the same text: no shared key.
  JsonValue bad_value = parse_json(R"({"key": "k", "inputs": {"a": 1}})");
  // "\xff" and "\xfe" are different bytes, and neither is valid UTF-8.
  bad_value.set("inputs", JsonValue::object({{"a", JsonValue::string("\xff")}}));
  JsonValue other_bad = parse_json(R"({"key": "k", "inputs": {"a": 1}})");
  other_bad.set("inputs", JsonValue::object({{"a", JsonValue::string("\xfe")}}));
  JsonValue bad_name = parse_json(R"({"key": "k"})");
  // "\xc3" is a UTF-8 lead byte with no continuation byte after it, here used in an input name.
  bad_name.set("inputs", JsonValue::object({{"\xc3", JsonValue::integer(1)}}));
  // "\x80" is a continuation byte with no lead byte before it, here inside the key.
  JsonValue bad_key = JsonValue::object({{"key", JsonValue::string("k\x80")}});
  for (const JsonValue* r : {&bad_value, &other_bad, &bad_name, &bad_key})
    EXPECT_EQ(request_cache_key(*r), std::nullopt) << json_write(*r);

  // Strings outside the three members do not matter.
  JsonValue outside = parse_json(R"({"key": "k"})");
  // "note" is not one of key, inputs or target, so its invalid bytes still allow a key, and that
  // key shows null for the absent inputs and target.
  outside.set("note", JsonValue::string("\xff"));
  EXPECT_EQ(request_cache_key(outside), R"(["k",null,null])");
}

TEST(AnswerBuilders, ErrorAnswers) {
  const Answer e = make_error_answer(Outcome::NeedsInput, "t_value needs P (principal).");
  // An error answer writes outcome, message, value and unit, with value and unit null. No optional
  // member appears.
  EXPECT_EQ(answer_json_text(e), R"({"outcome":"NEEDS_INPUT","message":"t_value needs P (principal).",)"
                                 R"("value":null,"unit":null})");
  EXPECT_TRUE(e.si.empty() && e.values.empty() && e.inputs.empty() && !e.solved_for && !e.target);

  EXPECT_EQ(answer_json_text(internal_error_answer()),
            R"({"outcome":"INTERNAL_ERROR","message":"Internal error: this is a defect in the engine, not a )"
            R"(property of your question. Please report it with the question.","value":null,"unit":null})");

  const Pack pack = native_pack();
  // The rejection message is prefixed with the procedure's name and ": ", and a period is added.
  // solved_for and si come from the procedure and the given SI inputs.
  const Answer r = reject_answer(procedure_of(pack, "t_value"), {{"P", 1000.0}, {"i", 0.05}},
                                 "the condition i > -1 does not hold for these inputs");
  EXPECT_EQ(answer_json_text(r),
            R"({"outcome":"INVALID_INPUT","message":"Accumulated and present value: the condition i > -1 does )"
            R"(not hold for these inputs.","value":null,"unit":null,"solved_for":"AV",)"
            R"("si":[["P",1000.0],["i",0.05]]})");
}

TEST(AnswerBuilders, KindUnits) {
  const Pack pack = native_pack();
  // The lookup matches exact kind names, so "Speed" gives "", as do "number" and the empty name.
  // "efficiency" has the unit "1".
  EXPECT_EQ(kind_unit(pack.kinds, "speed"), "m/s");
  EXPECT_EQ(kind_unit(pack.kinds, "efficiency"), "1");
  EXPECT_EQ(kind_unit(pack.kinds, "number"), "");
  EXPECT_EQ(kind_unit(pack.kinds, "Speed"), "");
  EXPECT_EQ(kind_unit(pack.kinds, ""), "");

  // Each output takes the unit of its spec's kind. "zz" has no spec, so its unit is "".
  const std::vector<OutputValue> outs = collect_outputs(
      procedure_of(pack, "t_echo"), pack,
      {{"v", JsonValue::number(2.0)}, {"zz", JsonValue::string("s")}, {"d", JsonValue::null()}});
  EXPECT_EQ(outs, (std::vector<OutputValue>{{"v", JsonValue::number(2.0), "m/s"},
                                            {"zz", JsonValue::string("s"), ""},
                                            {"d", JsonValue::null(), "m"}}));
}

// This gives three numeric SI inputs and two text inputs, so an answer built from it lists five
// inputs.
ReadInputs read_of_value_inputs() {
  ReadInputs read;
  read.si = {{"P", 1000.0}, {"i", 0.05}, {"t", 10.0}};
  read.text_inputs = {{"mode", "udd"}, {"label", "x"}};
  return read;
}

TEST(AnswerBuilders, FinishAnswerChecksTheResidual) {
  const Pack pack = native_pack();
  const Procedure& proc = procedure_of(pack, "t_value");
  const std::vector<OutputValue> outs = {{"PV", JsonValue::number(613.0), ""}, {"AV", JsonValue::number(1628.5), ""}};
  struct Case {
    double residual;
    bool solved;
  };
  // A residual passes when it is at most 1e-9. That includes -1.0, while 1.0000001e-9, NaN and
  // infinity all fail.
  for (const Case c : {Case{0.0, true}, Case{1e-9, true}, Case{-1.0, true}, Case{1.0000001e-9, false},
                       Case{kNaN, false}, Case{kInf, false}}) {
    const Answer a = finish_answer(proc, outs, c.residual, read_of_value_inputs(), pack);
    SCOPED_TRACE(c.residual);
    EXPECT_EQ(a.outcome, c.solved ? Outcome::Solved : Outcome::InternalError);
    EXPECT_EQ(a.message, c.solved ? "" : "I computed a value but it did not pass the checks, so I am not showing it.");
    // The value comes from AV, the primary symbol, even though PV is listed first.
    EXPECT_EQ(a.value, c.solved ? std::optional<double>(1628.5) : std::nullopt);
    EXPECT_EQ(a.values.size(), c.solved ? 2u : 0u);
    // The descriptive fields survive a failed check; they belong to the
    // primary output, which is not the first one.
    EXPECT_EQ(a.unit, "");
    EXPECT_EQ(a.solved_for, "AV");
    EXPECT_EQ(a.target, "AV");
    EXPECT_EQ(a.phrase, "accumulated value P(1+i)^t");
    EXPECT_EQ(a.name, "Accumulated and present value");
    EXPECT_EQ(a.equation, "AV = P(1+i)^t; PV = P(1+i)^(-t)");
    EXPECT_EQ(a.assumptions, (std::vector<std::string>{"0 < i < 1", "t in whole years"}));
    EXPECT_EQ(a.si, read_of_value_inputs().si);
    EXPECT_EQ(a.inputs.size(), 5u);
  }
}

TEST(AnswerBuilders, FinishAnswerValueAndInputs) {
  const Pack pack = native_pack();
  const Procedure& echo = procedure_of(pack, "t_echo");
  struct Case {
    JsonValue primary;
    std::optional<double> value;
  };
  // Only a numeric primary gives a value, and the integer 3 becomes 3.0. An array, null, the
  // string "2.5" and an out-of-range number text give no value, yet the outcome is still Solved.
  const std::vector<Case> cases = {
      {JsonValue::number(2.5), 2.5},
      {JsonValue::integer(3), 3.0},
      {JsonValue::array({JsonValue::integer(1), JsonValue::integer(2)}), std::nullopt},
      {JsonValue::null(), std::nullopt},
      {JsonValue::string("2.5"), std::nullopt},
      {JsonValue::number_text("1e999"), std::nullopt},
  };
  for (const Case& c : cases) {
    const Answer a = finish_answer(echo, {{"v", JsonValue::number(1.0), "m/s"}, {"d", c.primary, "m"}}, 0.0,
                                   ReadInputs{}, pack);
    EXPECT_EQ(a.outcome, Outcome::Solved) << json_write(c.primary);
    EXPECT_EQ(a.value, c.value) << json_write(c.primary);
    EXPECT_EQ(a.values.size(), 2u);
    EXPECT_EQ(a.unit, "m");
  }

  // No output spec for the primary symbol: no phrase, an empty unit.
  Procedure orphan = echo;
  orphan.primary = "w";
  const Answer o = finish_answer(orphan, {{"w", JsonValue::number(1.0), ""}}, 0.0, ReadInputs{}, pack);
  EXPECT_EQ(o.value, 1.0);
  EXPECT_EQ(o.unit, "");
  EXPECT_EQ(o.phrase, "");

  ReadInputs read;
  read.si = {{"v", 2.0}, {"d", 1000.0}, {"undeclared", 4.0}};
  read.text_inputs = {{"mode", "udd"}, {"label", "a b"}};
  // With no outputs, only the inputs are of interest. Numeric inputs come first in si order with
  // their specs' units: 'v' is m/s, 'd' is m, and 'undeclared' has none. Text inputs follow with a
  // NaN value.
  const Answer a = finish_answer(echo, {}, 0.0, read, pack);
  ASSERT_EQ(a.inputs.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> numeric = {{"v", "m/s"}, {"d", "m"}, {"undeclared", ""}};
  for (std::size_t k = 0; k < numeric.size(); ++k) {
    EXPECT_EQ(a.inputs[k].name, numeric[k].first);
    EXPECT_EQ(a.inputs[k].unit, numeric[k].second);
    EXPECT_EQ(a.inputs[k].value, read.si[k].second);
    EXPECT_EQ(a.inputs[k].text, "");
  }
  // Index 4 - k maps k = 3 to text_inputs[1] ("a b") and k = 4 to text_inputs[0] ("udd").
  for (std::size_t k = 3; k < 5; ++k) {
    EXPECT_EQ(a.inputs[k].unit, "");
    EXPECT_TRUE(std::isnan(a.inputs[k].value));
    // Sorted by name: "label" before "mode".
    EXPECT_EQ(a.inputs[k].text, read.text_inputs[4 - k].second);
  }
}

// An answer built in a spent answer's storage shows nothing of the spent one.
TEST(AnswerBuilders, FinishAnswerOfPairsOverwritesTheSpentAnswer) {
  const Pack pack = native_pack();
  const Procedure& echo = procedure_of(pack, "t_echo");
  ReadInputs read;
  read.si = {{"v", 2.0}};
  read.text_inputs = {{"mode", "udd"}};
  // Every field is filled with something the fresh answer lacks, and solved_for and target are
  // reset. Any field the reuse path fails to overwrite therefore shows up in the comparison.
  auto spent = [] {
    Answer a;
    a.outcome = Outcome::InvalidInput;
    a.message = "a long message left over from an earlier request";
    a.value = 7.0;
    a.unit = "kg";
    a.solved_for.reset();
    a.si = {{"a", 1.0}, {"b", 2.0}, {"c", 3.0}};
    a.values = {{"x", JsonValue::number(1.0), "s"}, {"y", JsonValue::string("t"), ""}, {"z", JsonValue(), ""}};
    a.target.reset();
    a.phrase = "an old phrase";
    a.assumptions = {"one", "two", "three", "four"};
    a.name = "an old name";
    a.equation = "an old equation";
    a.inputs = {{"a", "kg", 1.0, ""}, {"b", "", 2.0, "x"}, {"c", "", 3.0, ""}};
    return a;
  };
  // Inputs are compared as text because text inputs hold NaN values, which never compare equal.
  // Written out, two NaNs match.
  auto inputs_text = [](const Answer& a) {
    std::string t;
    for (const AnswerInput& in : a.inputs)
      t += in.name + "|" + in.unit + "|" + json_number_text(in.value) + "|" + in.text + ";";
    return t;
  };
  // Residual 0.0 passes the check and 1.0 fails it, so both paths reuse the spent storage.
  for (const double residual : {0.0, 1.0}) {
    const std::vector<OutputPair> pairs = {{"v", JsonValue::number(1.5)}, {"d", JsonValue::number(2.5)}};
    const Answer fresh = finish_answer(echo, collect_outputs(echo, pack, pairs), residual, read, pack);
    give_back_spent_answer(spent());
    // The copy is moved in, leaving pairs intact for the next round.
    std::vector<OutputPair> moved = pairs;
    const Answer reused = finish_answer_of_pairs(echo, std::move(moved), residual, read, pack);
    SCOPED_TRACE(residual);
    EXPECT_EQ(answer_json_text(reused), answer_json_text(fresh));
    EXPECT_EQ(inputs_text(reused), inputs_text(fresh));
  }
}

TEST(AnswerJson, MembersInOrderAndOptionalOnlyWhenPresent) {
  Answer a;
  a.outcome = Outcome::Solved;
  a.value = 1000.0;
  a.unit = "m/s";
  a.solved_for = "v";
  a.si = {{"d", 2.5}, {"t", kNaN}, {"u", 1e16}};
  a.values = {{"v", JsonValue::number(1000.0), "m/s"},
              {"L", parse_json(R"([1, {"re": 0.5, "im": -1.0}, null])"), ""}};
  a.target = "v";
  a.phrase = "speed";
  a.assumptions = {"uniform \"motion\"", "no drag"};
  a.name = "Uniform motion";
  a.equation = "v = d/t";
  a.inputs = {{"d", "m", 2.5, ""}};
  // Members follow a fixed order. A NaN si value becomes null and 1e16 becomes 1e+16. a.inputs is
  // set but is not written.
  EXPECT_EQ(answer_json_text(a),
            R"({"outcome":"SOLVED","message":"","value":1000.0,"unit":"m/s","solved_for":"v",)"
            R"("si":[["d",2.5],["t",null],["u",1e+16]],"values":[["v",1000.0,"m/s"],)"
            R"(["L",[1,{"re":0.5,"im":-1.0},null],""]],"target":"v","phrase":"speed",)"
            R"("assumptions":["uniform \"motion\"","no drag"],"name":"Uniform motion","equation":"v = d/t"})");

  // Present but empty unit is written; empty lists and texts are left out;
  // a value that is not finite is null.
  Answer b;
  b.outcome = Outcome::Solved;
  b.value = kInf;
  b.unit = "";
  b.target = "";
  // An empty unit and an empty target are written because they are present. Absent solved_for and
  // empty lists are left out. Infinity becomes null.
  EXPECT_EQ(answer_json_text(b), R"({"outcome":"SOLVED","message":"","value":null,"unit":"","target":""})");
}

// The text written straight from an answer reads back as JSON and is
// written again as it stands (the ask answer nests it so), every text
// reading back as the JSON writer keeps it, whatever its strings hold and
// however long it is: texts to escape, text beyond ASCII, broken UTF-8,
// texts longer than the writer gathers at once.
TEST(AnswerJson, AwkwardTextsReadBackAsWritten) {
  // The cases include lengths around 64 characters and well beyond, plus a single NUL byte.
  const std::vector<std::string> texts = {
      "",
      "plain",
      "quote \" and backslash \\",
      "tab\there\nnew line\x01",
      "caf\xc3\xa9 \xe2\x82\xac",
      "broken \xc3 \xff",
      "del\x7f",
      std::string(63, 'a') + "\"",
      std::string(64, 'b'),
      std::string(65, 'c'),
      std::string(600, 'd'),
      std::string(1, '\0'),
  };
  for (const std::string& text : texts) {
    Answer a;
    a.outcome = Outcome::InvalidInput;
    a.message = text;
    a.value = 1.5;
    a.unit = text;
    a.solved_for = text;
    // Forty si rows and forty values rows per answer give long arrays to write.
    for (int k = 0; k < 40; ++k) {
      a.si.push_back({text + std::to_string(k), k * 0.1});
      a.values.push_back({text, JsonValue::number(k * 1e20), text});
    }
    a.target = text;
    a.phrase = text;
    a.assumptions = {text, text};
    a.name = text;
    a.equation = text;
    // Starting with "prefix" checks that write_answer_json appends rather than replaces. substr(6)
    // skips those six characters.
    std::string written = "prefix";
    write_answer_json(written, a);
    ASSERT_TRUE(written.starts_with("prefix"));
    const std::string_view answer_text = std::string_view(written).substr(6);
    const JsonValue read = parse_json(answer_text);
    ASSERT_TRUE(read.is_object()) << text;
    EXPECT_EQ(json_write(read), answer_text) << text;
    // kept is what the writer's text reads back as, for example after repairing broken UTF-8.
    // Members are compared with kept, not with the raw text.
    const std::string kept = parse_json(json_write(JsonValue::string(text))).as_string();
    for (const char* key : {"message", "unit", "solved_for", "target", "phrase", "name", "equation"}) {
      const JsonValue* member = read.find(key);
      // When the text is empty, phrase, name and equation are left out. message, unit, solved_for
      // and target are still written as empty strings.
      const bool left_out = text.empty() && (key == "phrase"sv || key == "name"sv || key == "equation"sv);
      if (left_out)
        EXPECT_EQ(member, nullptr) << key;
      else if (member == nullptr)
        ADD_FAILURE() << key << " missing for " << text;
      else
        EXPECT_EQ(member->as_string(), kept) << key << " " << text;
    }
    EXPECT_EQ(read.find("assumptions")->as_array(), JsonArray({JsonValue::string(kept), JsonValue::string(kept)}));
    // Row 39 is the last one: its name is the text plus "39" and its number is 39 * 0.1.
    const JsonValue& last_si = read.find("si")->as_array().at(39);
    EXPECT_EQ(last_si,
              JsonValue::array({JsonValue::string(std::string(kept).append("39")), JsonValue::number(39 * 0.1)}));
    const JsonValue& last_value = read.find("values")->as_array().at(39);
    EXPECT_EQ(last_value,
              JsonValue::array({JsonValue::string(kept), JsonValue::number(39 * 1e20), JsonValue::string(kept)}));
  }
}

// An answer built in place, in storage another answer left, must read
// exactly as a fresh answer, whatever the texts hold, in whatever order
// procedures follow one another in one answer's storage.
TEST(AnswerBuilders, AnswerBuiltInPlaceAsAFreshOne) {
  const Pack pack = native_pack();
  const Procedure& value = procedure_of(pack, "t_value");
  const Procedure& echo = procedure_of(pack, "t_echo");
  const Procedure& list = procedure_of(pack, "t_list");
  // awkward carries escapes, broken UTF-8, a 600-character method and assumptions including an
  // empty string and a NUL. bare has no name, method or assumptions. twice puts a second AV spec
  // of kind speed first.
  Procedure awkward = value;
  awkward.name = "quote \" back\\slash\ttab caf\xc3\xa9 broken \xff " + std::string(70, 'n');
  awkward.method = std::string(600, 'e');
  awkward.assumptions = {"", "a \"b\"", std::string(1, '\0')};
  awkward.outputs[1].meaning = "line\nbreak";
  Procedure bare = value;
  bare.assumptions.clear();
  bare.name.clear();
  bare.method.clear();
  Procedure orphan = echo;  // no output spec for the primary symbol
  orphan.primary = "w";
  Procedure twice = value;  // the first spec of a symbol gives its unit
  twice.outputs.insert(twice.outputs.begin(), OutputSpec{"AV", "speed", "first AV", std::nullopt});

  ReadInputs read;
  read.si = {{"P", 1000.0}, {"i", 0.05}, {"t", 10.0}, {"d", 2.5}, {"zz", 1.0}};
  read.text_inputs = {{"mode", "udd"}, {"label", "a \"b\""}};
  auto number_pairs = [](std::initializer_list<std::pair<const char*, double>> values) {
    std::vector<OutputPair> pairs;
    for (const auto& [symbol, x] : values) pairs.push_back({symbol, JsonValue::number(x)});
    return pairs;
  };
  struct Case {
    const Procedure* procedure;
    std::vector<OutputPair> pairs;
    double residual;
  };
  // The cases include failed checks (residual 1.0, NaN, infinity), out-of-order and undeclared
  // outputs, non-numeric outputs and an empty output list.
  const std::vector<Case> cases = {
      {&value, number_pairs({{"PV", 613.9}, {"AV", 1628.89462678}}), 0.0},
      {&value, number_pairs({{"PV", 613.9}, {"AV", 1628.89462678}}), 1.0},  // failed checks
      {&value, number_pairs({{"PV", 613.9}, {"AV", 1628.89462678}}), kNaN},
      {&echo, number_pairs({{"d", 2.5}, {"v", 3.0}}), 0.0},
      {&echo, number_pairs({{"v", 3.0}, {"d", 2.5}, {"extra", 1e300}}), 0.0},  // out of order, undeclared
      {&echo, {{"d", JsonValue::string("s")}, {"v", JsonValue::null()}}, 0.0},
      {&echo, {{"d", JsonValue::number_text("1e999")}}, 0.0},
      {&list, {{"s", JsonValue::number(6.0)}, {"L", parse_json("[1, [2.5, {\"re\": 1}], null]")}}, 0.0},
      {&awkward, number_pairs({{"PV", 1.0}, {"AV", 2.0}}), 0.0},
      {&awkward, number_pairs({{"PV", 1.0}, {"AV", 2.0}}), kInf},
      {&bare, number_pairs({{"PV", 1.0}, {"AV", 2.0}}), 0.0},
      {&orphan, number_pairs({{"w", 4.0}, {"d", 1.0}}), 0.0},
      {&twice, number_pairs({{"AV", 5.0}, {"PV", 1.0}}), 0.0},
      {&value, {}, 0.0},
  };
  auto inputs_text = [](const Answer& a) {
    std::string t;
    for (const AnswerInput& in : a.inputs)
      t += in.name + "|" + in.unit + "|" + json_number_text(in.value) + "|" + in.text + ";";
    return t;
  };
  // Each case after each other one, in the same storage.
  Answer kept;
  // Each starting index runs all fourteen cases in rotation, so every case follows every other
  // case in the same kept answer: 196 builds in all.
  for (std::size_t first = 0; first < cases.size(); ++first)
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const Case& c = cases[(first + k) % cases.size()];
      // general is built from nothing and is the reference the reused storage must match.
      const Answer general = finish_answer(*c.procedure, collect_outputs(*c.procedure, pack, c.pairs), c.residual,
                                           read, pack);
      std::vector<OutputPair> pairs = c.pairs;
      finish_answer_in(kept, *c.procedure, std::move(pairs), c.residual, read, pack);
      // The trace names the procedure, cut to 20 characters, and the residual.
      SCOPED_TRACE(c.procedure->name.substr(0, 20) + " " + json_write(JsonValue::number(c.residual)));
      EXPECT_EQ(answer_json_text(kept), answer_json_text(general));
      EXPECT_EQ(kept.value, general.value);
      EXPECT_EQ(kept.values, general.values);
      EXPECT_EQ(kept.unit, general.unit);
      EXPECT_EQ(kept.solved_for, general.solved_for);
      EXPECT_EQ(kept.target, general.target);
      EXPECT_EQ(kept.phrase, general.phrase);
      EXPECT_EQ(kept.assumptions, general.assumptions);
      EXPECT_EQ(kept.name, general.name);
      EXPECT_EQ(kept.equation, general.equation);
      EXPECT_EQ(kept.si, general.si);
      EXPECT_EQ(inputs_text(kept), inputs_text(general));
    }
}

// A procedure changed in place, or a Pack whose kinds give other units, is
// answered as it is now.
TEST(AnswerBuilders, AProcedureChangedInPlaceIsAnsweredAsItIsNow) {
  Pack pack = native_pack();
  Procedure procedure = procedure_of(pack, "t_echo");
  const std::vector<OutputPair> pairs = {{"d", JsonValue::number(1.5)}, {"v", JsonValue::number(2.0)}};
  // Each call builds a new Answer from the current procedure and pack, both captured by reference,
  // so it sees every edit made since the last call.
  auto written = [&] {
    Answer a;
    std::vector<OutputPair> moved = pairs;
    finish_answer_in(a, procedure, std::move(moved), 0.0, ReadInputs{}, pack);
    return answer_json_text(a);
  };
  const std::string before = written();
  EXPECT_NE(before.find(R"(["v",2.0,"m/s"])"), std::string::npos) << before;
  procedure.name = "Echo again";
  EXPECT_NE(written().find(R"("name":"Echo again")"), std::string::npos);
  // Changing the speed kind's unit changes the unit written for v.
  pack.kinds.at("speed").unit = "km/h";
  EXPECT_NE(written().find(R"(["v",2.0,"km/h"])"), std::string::npos);
  // outputs[1] is v's spec, so giving it the kind length makes its unit m.
  procedure.outputs[1].kind = "length";
  EXPECT_NE(written().find(R"(["v",2.0,"m"])"), std::string::npos);
  // outputs[0] is d's spec, and d is the primary, so its meaning becomes the phrase.
  procedure.outputs[0].meaning = "far";
  EXPECT_NE(written().find(R"("phrase":"far")"), std::string::npos);
  procedure.assumptions = {"flat"};
  EXPECT_NE(written().find(R"("assumptions":["flat"])"), std::string::npos);
}

}  // namespace
}  // namespace qv
