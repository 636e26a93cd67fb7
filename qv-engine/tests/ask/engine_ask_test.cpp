/*
 * End-to-end tests of answering a free-text question against a test model whose native procedures
 * are replaced by stub_native. ask builds a ReaderIndex from the model and calls ask_question, and
 * Asked reads members of the JSON answer back as strings. The cases cover the length and token
 * limits and the matching of documented forms. They then cover the reader path, the choice among
 * scored candidates in answer_candidates, and the answer build_ask_answer writes around an engine
 * solve. odd_model adds a procedure whose texts and outputs are hard to write as JSON. They check
 * that the nested answer equals, byte for byte, what answer_json_text writes for the same
 * engine_solve. The last case checks the debug lines printed when QV_ASK_DEBUG is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ask/ask_answer.hpp"
#include "ask/ask_question.hpp"
#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/error_answers.hpp"
#include "reader_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::json;
using namespace std::string_view_literals;

// Holds a quote, a backslash, a tab, a newline, a control byte and two valid multi-byte UTF-8
// sequences, then a cut-off lead byte and a 0xff that are not valid UTF-8.
const std::string kAwkward = "quote \" back\\slash\ttab\nline \x01 caf\xc3\xa9 \xe2\x82\xac broken \xc3 \xff";

// A value nested deeper than the JSON reader takes.
JsonValue deeply_nested() {
  // Wraps one number in 200 arrays, one level per pass.
  JsonValue v = JsonValue::number(1.0);
  for (int k = 0; k < 200; ++k) v = JsonValue::array({std::move(v)});
  return v;
}

// The procedure "odd" answers with outputs that the written answer must
// carry unchanged, chosen by its input x: 0 numbers at the edges of the
// doubles, texts to escape and nested values; 1 values that are not finite;
// 2 a text as the primary value; 3 a failed check; 4 a refusal; 5 no answer;
// 6 a value too deep to read back.
NativeOutcome odd_outputs(const NativeArgs& args) {
  // The largest double and the smallest subnormal test the edges of number writing; infinity and
  // NaN are not finite.
  constexpr double kMax = std::numeric_limits<double>::max(), kTiny = std::numeric_limits<double>::denorm_min();
  constexpr double kInf = std::numeric_limits<double>::infinity(), kNaN = std::numeric_limits<double>::quiet_NaN();
  // x is cut to an int to choose the case, so case 5 and any other value fall to no_answer.
  switch (static_cast<int>(std::get<double>(args.at("x").data))) {
    case 0:
      // Besides the edge doubles, "beyond" is a number text past the double range. "whole" is 2^53
      // + 1, an integer a double cannot hold exactly.
      return NativeOutcome::done(
          {{"v", JsonValue::number(-0.0)}, {"w", JsonValue::number(kMax)}, {"tiny", JsonValue::number(kTiny)},
           {"small", JsonValue::number(1.5e-7)}, {"big", JsonValue::number(1e16)}, {"under", JsonValue::number(1e15)},
           {"beyond", JsonValue::number_text("1e999")}, {"whole", JsonValue::integer(9007199254740993)},
           {"text", JsonValue::string(kAwkward)},
           {"L", JsonValue::array({JsonValue::number(1.0), JsonValue::object({{kAwkward, JsonValue::number(-0.0)}}),
                                   JsonValue::null(), JsonValue::boolean(true), JsonValue::array()})}},
          0.0);
    case 1:
      return NativeOutcome::done({{"v", JsonValue::number(kNaN)}, {"w", JsonValue::number(kInf)},
                                  {"minus", JsonValue::number(-kInf)}},
                                 0.0);
    case 2: return NativeOutcome::done({{"v", JsonValue::string(kAwkward)}}, 0.0);
    // Every other case passes 0.0 as the second argument; 1e-3 is what the table below expects to
    // become INTERNAL_ERROR.
    case 3: return NativeOutcome::done({{"v", JsonValue::number(1.0)}}, 1e-3);
    case 4: return NativeOutcome::rejected(kAwkward);
    case 6: return NativeOutcome::done({{"v", JsonValue::number(1.0)}, {"L", deeply_nested()}}, 0.0);
    default: return NativeOutcome::no_answer();
  }
}

// AV = P(1+i)^t and its companions for the accumulated value; every other
// procedure answers a fixed 1.
NativeOutcome stub_native(std::string_view key, const NativeArgs& args) {
  if (key == "odd") return odd_outputs(args);
  if (key != "act_accumulated_value") {
    // The answer symbol depends on the key, so a perpetuity answers a_inf, a fall time answers T
    // and any other key answers i.
    const std::string symbol = key == "act_perpetuity" ? "a_inf" : key == "act_fall_time" ? "T" : "i";
    return NativeOutcome::done({{symbol, JsonValue::number(1.0)}}, 0.0);
  }
  const double p = std::get<double>(args.at("P").data), i = std::get<double>(args.at("i").data),
               t = std::get<double>(args.at("t").data);
  // For P = 2000, i = 0.04, t = 5 the factor is 1.04^5 ≈ 1.2167, so AV ≈ 2433.31; DocumentedForms
  // computes the same expression to compare.
  const double factor = std::pow(1.0 + i, t);
  return NativeOutcome::done({{"AV", JsonValue::number(p * factor)},
                              {"PV", JsonValue::number(p / factor)},
                              {"factor", JsonValue::number(factor)}},
                             0.0);
}

// Each element of the forms JSON array is appended to model.forms as a documented question; the
// default "[]" adds none.
Pack ask_model(std::string_view forms = "[]") {
  Pack model = ask_test::reader_model();
  model.native = stub_native;
  const JsonValue documented = json(forms);
  for (const JsonValue& f : documented.as_array()) model.forms.push_back(f);
  return model;
}

constexpr std::string_view kForms = R"([
  {"q": "Accumulated value: P = 1000, i = 0.05, t = 10", "outcome": "SOLVED", "key": "act_accumulated_value",
   "inputs": {"P": 1000.0, "i": 0.05, "t": 10.0}},
  {"q": "Accumulated value: i = 0.05, t = 10", "outcome": "NEEDS_INPUT"},
  {"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "act_perpetuity", "inputs": {"i": 0.05}},
  {"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "act_perpetuity", "inputs": {"i": 0.06}},
  {"q": "Perpetuity rate: i = 7", "outcome": "NEEDS_INPUT"},
  {"q": "Perpetuity rate: i = 7", "outcome": "INVALID_INPUT"},
  {"q": "Perpetuity without tax: i = 0.05", "outcome": "SOLVED", "key": "act_perpetuity", "inputs": {"i": 0.05}},
  {"q": "Time value: P = 1000, i = 0.05, t = 10", "outcome": "SOLVED", "key": "act_accumulated_value",
   "inputs": {"P": 1000.0, "i": 0.05, "t": 10}},
  {"q": "Time value: P = 1000, i = 0.05, t = 10", "outcome": "SOLVED", "key": "act_accumulated_value",
   "inputs": {"P": 1000.0, "i": 0.05, "t": 10.0}}
])";

struct Asked {
  JsonValue answer;
  std::string text() const { return json_write(answer); }
  // Text members come back unquoted and other values as JSON text, and a missing member gives
  // "<absent>", so a test can tell absent from empty.
  std::string get(std::string_view key) const {
    const JsonValue* v = answer.find(key);
    if (!v) return "<absent>";
    return v->is_string() ? v->as_string() : json_write(*v);
  }
  // Names the members in the answer's own order, so keys() checks both which members exist and
  // their order.
  std::string keys() const {
    std::string out;
    for (const auto& [k, v] : answer.as_object()) out.append(out.empty() ? "" : " ").append(k);
    return out;
  }
};

Asked ask(const Pack& model, std::string_view question) {
  // The index is rebuilt on every call, so each ask sees the model exactly as passed.
  const ReaderIndex index = build_reader_index(model);
  return {ask_question(model, question, &index)};
}

TEST(EngineAsk, SizeAndTokenLimits) {
  const Pack model = ask_model();
  std::string long_word;
  for (int k = 0; k < 2000; ++k) long_word += "é";
  // 2000 'é' take 4000 bytes yet pass, while 2001 fail, so the limit counts characters, not bytes.
  EXPECT_NE(ask(model, long_word).get("message"), "The question is longer than 2000 characters.");
  const Asked too_long = ask(model, long_word + "é");
  EXPECT_EQ(too_long.text(),
            R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is longer than 2000 characters."})");
  // Each invalid byte counts as one character. 2000 0xff bytes pass the length check but are still
  // too long to read.
  EXPECT_EQ(ask(model, std::string(2001, '\xff')).get("message"), "The question is longer than 2000 characters.");
  EXPECT_EQ(ask(model, std::string(2000, '\xff')).get("message"), "The question is too long to read.");
  EXPECT_EQ(ask(model, std::string(2001, '\x80')).get("message"), "The question is longer than 2000 characters.");
  EXPECT_EQ(ask(model, std::string(100000, 'a')).get("message"), "The question is longer than 2000 characters.");

  // 399 words are read and a 400th makes the question too long to read, so the word limit falls
  // there.
  std::string words;
  for (int k = 0; k < 399; ++k) words += "zz ";
  EXPECT_EQ(ask(model, words).get("outcome"), "UNRECOGNIZED_FORMAT");
  EXPECT_EQ(ask(model, words + "zz").get("message"), "The question is too long to read.");
  EXPECT_EQ(ask(model, " \t\n ").text(),
            R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"Type a question, e.g. one of the documented examples."})");
  EXPECT_EQ(ask(model, "zzz qqq").get("message"),
            "No capability of this model matches these words. Search the capabilities or use one of the documented "
            "examples.");
}

TEST(EngineAsk, AnyBytesAndNestingGetAnOutcome) {
  const Pack model = ask_model(kForms);
  std::string nested(1990, '[');
  std::string numbers;
  for (int k = 0; k < 390; ++k) numbers += std::to_string(k) + ",";
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  // Deep brackets, many numbers, every byte value, trailing invalid bytes and NULs must each give
  // a real outcome and a message, never INTERNAL_ERROR.
  for (const std::string& q : {nested, numbers, bytes, std::string("Perpetuity: i = 0.05\xff\xfe"),
                               std::string("Accumulated value 1,000, 2,000, 3,000 [[[[1]]]] (1, 2) (3, 4)"),
                               std::string("\0\0\0", 3)}) {
    const Asked a = ask(model, q);
    const std::string outcome = a.get("outcome");
    EXPECT_NE(outcome, "INTERNAL_ERROR") << q;
    EXPECT_FALSE(a.get("message").empty()) << q;
  }
  // An invalid byte reads as U+FFFD and does not stop the reading.
  EXPECT_EQ(ask(model, "Perpetuity\xff: i = 0.05").get("outcome"), ask(model, "Perpetuity\xEF\xBF\xBD: i = 0.05").get("outcome"));
}

TEST(EngineAsk, DocumentedForms) {
  const Pack model = ask_model(kForms);
  // The first form has no checks and P, i and t each occur once, so all three are slots and take
  // the new numbers 2000, 0.04 and 5.
  const Asked solved = ask(model, "Accumulated value: P = 2000, i = 0.04, t = 5");
  EXPECT_EQ(solved.keys(), "capability name kind inputs target request reading outcome message answer");
  EXPECT_EQ(solved.get("reading"), "form");
  EXPECT_EQ(solved.get("outcome"), "SOLVED");
  EXPECT_EQ(solved.get("message"), "Accumulated and present value of a single amount.");
  EXPECT_EQ(solved.get("inputs"), R"({"P":2000.0,"i":0.04,"t":5.0})");
  EXPECT_EQ(solved.get("target"), "AV");  // the asked output, not the form's
  EXPECT_EQ(solved.get("request"), R"({"key":"act_accumulated_value","inputs":{"P":2000.0,"i":0.04,"t":5.0},"target":null})");
  EXPECT_EQ(solved.answer.find("answer")->find("value")->number_text(), json_number_text(2000.0 * std::pow(1.04, 5.0)));

  // A NEEDS_INPUT form answers with no capability, no inputs and the fixed guide message.
  const Asked unanswered = ask(model, "Accumulated value: i = 0.05, t = 10");
  EXPECT_EQ(unanswered.text(),
            R"({"outcome":"NEEDS_INPUT","capability":null,"inputs":{},"target":null,"message":"This documented question is not answered by the package: see the capability's guide for what it computes.","reading":"form"})");

  // Two forms share this question but one fixes i at 0.06, so the readings differ. Both name
  // act_perpetuity, so the alternatives list it once.
  const Asked two_values = ask(model, "Perpetuity: i = 0.05");
  EXPECT_EQ(two_values.keys(), "outcome capability inputs target message alternatives reading");
  EXPECT_EQ(two_values.get("outcome"), "AMBIGUOUS");
  EXPECT_EQ(two_values.get("alternatives"), R"([{"capability":"act_perpetuity","name":"Present value of a perpetuity"}])");
  EXPECT_EQ(two_values.get("message"),
            "This question matches documented questions of different capabilities, or reads its values "
            "differently: choose one.");
  // The two matching forms disagree on the outcome and neither names a capability, so the
  // alternatives are empty.
  const Asked two_outcomes = ask(model, "Perpetuity rate: i = 7");
  EXPECT_EQ(two_outcomes.get("outcome"), "AMBIGUOUS");
  EXPECT_EQ(two_outcomes.get("alternatives"), "[]");

  // A meaning-changing word does not stop a documented form.
  EXPECT_EQ(ask(model, "Perpetuity without tax: i = 0.04").get("outcome"), "SOLVED");
}

// Seventeen SOLVED matches come first, so the NEEDS_INPUT form after them is not counted and the
// answer stays SOLVED.
TEST(EngineAsk, OnlyTheFirstSeventeenFormMatchesCount) {
  std::string forms = "[";
  for (int k = 0; k < 17; ++k)
    forms += R"({"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "act_perpetuity", "inputs": {"i": 0.05}},)";
  const std::string other = R"({"q": "Perpetuity: i = 0.05", "outcome": "NEEDS_INPUT"})";
  EXPECT_EQ(ask(ask_model(forms + other + "]"), "Perpetuity: i = 0.05").get("outcome"), "SOLVED");
  // With the NEEDS_INPUT form first, it counts among the first seventeen, and the disagreement
  // makes the answer AMBIGUOUS.
  EXPECT_EQ(ask(ask_model("[" + other + "," + forms.substr(1) + other + "]"), "Perpetuity: i = 0.05").get("outcome"),
            "AMBIGUOUS");
}

TEST(EngineAsk, FormReadingsAgreeByValue) {
  // One form reads t as 12 (whole), the other as 12.0: the same value.
  const Pack model = ask_model(kForms);
  const Asked a = ask(model, "Time value: P = 1000, i = 0.05, t = 12");
  EXPECT_EQ(a.get("outcome"), "SOLVED");
  EXPECT_EQ(a.get("reading"), "form");
  // Numbers compare by value, so 10, 10.0 and 1e1 agree. A text never equals a number, and objects
  // with different member names differ.
  EXPECT_TRUE(same_json_value(json("[10, {\"a\": 1e1}]"), json("[10.0, {\"a\": 10}]")));
  EXPECT_FALSE(same_json_value(json("[10]"), json("[10.5]")));
  EXPECT_FALSE(same_json_value(json("\"10\""), json("10")));
  EXPECT_FALSE(same_json_value(json("{\"a\": 1}"), json("{\"b\": 1}")));
}

TEST(EngineAsk, TheReaderPath) {
  const Pack model = ask_model(kForms);
  const Asked solved = ask(model, "Compute the accumulated value for P = 1000, i = 0.05 and t = 10");
  EXPECT_EQ(solved.get("reading"), "reader") << solved.text();
  EXPECT_EQ(solved.get("outcome"), "SOLVED") << solved.text();
  EXPECT_EQ(solved.get("capability"), "act_accumulated_value");
  EXPECT_EQ(solved.get("inputs"), R"({"P":1000.0,"i":0.05,"t":10.0})");

  // Each meaning-changing word stops the reader with NEEDS_INPUT. The message names the word
  // lowercased, with the negating prefix of "counter-clockwise" left off and the apostrophe of
  // "don't" dropped.
  for (const std::string word : {"not", "NOT", "counter-clockwise", "don't"}) {
    const Asked a = ask(model, "Compute the accumulated value for P = 1000, i = 0.05 and t = 10, " + word + " now");
    EXPECT_EQ(a.get("outcome"), "NEEDS_INPUT") << word;
    EXPECT_EQ(a.keys(), "capability name kind inputs target request reading outcome needs message") << word;
    const std::string part = word == "counter-clockwise" ? "clockwise" : word == "don't" ? "dont" : "not";
    EXPECT_NE(a.get("message").find("the word '" + part + "' changes the meaning in a way this reader does not read"),
              std::string::npos)
        << a.get("message");
  }
  // P is not stated, so the answer lists it under "needs".
  const Asked missing = ask(model, "Compute the accumulated value for i = 0.05 and t = 10 years later");
  EXPECT_EQ(missing.get("outcome"), "NEEDS_INPUT");
  EXPECT_EQ(missing.get("needs"), R"(["P"])");
}

// An incomplete candidate gets the single need "x"; the need itself is not looked at here.
Candidate candidate(std::string key, float score, bool complete, std::optional<std::string> target = std::nullopt) {
  Candidate c;
  c.key = std::move(key);
  c.score = score;
  c.target = std::move(target);
  if (!complete) c.needs = {"x"};
  return c;
}

TEST(EngineAsk, ChoosingAmongReadings) {
  const Pack model = ask_model();
  const ReaderIndex index = build_reader_index(model);
  const auto choose = [&](std::vector<Candidate> c) {
    return Asked{answer_candidates(model, index, c, {}, {})};
  };
  const std::string av = "act_accumulated_value", perp = "act_perpetuity";
  const std::vector<NamedInput> inputs = {{"P", InputValue::flt(1.0)}, {"i", InputValue::flt(0.1)}, {"t", InputValue::flt(1.0)}};

  // A runner-up at 8.4 against 10 is close enough to make the choice AMBIGUOUS, and the message
  // names both keys.
  std::vector<Candidate> close = {candidate(av, 10.0f, true), candidate(perp, 8.4f, true)};
  close[0].inputs = inputs;
  const Asked rivals = choose(close);
  EXPECT_EQ(rivals.get("outcome"), "AMBIGUOUS");
  EXPECT_EQ(rivals.keys(), "capability name kind inputs target request reading alternatives outcome message");
  EXPECT_EQ(rivals.get("message"),
            "This question can be read by several capabilities (act_accumulated_value, act_perpetuity): choose one.");

  // At 8.2 against 10 the top candidate wins.
  std::vector<Candidate> far = {candidate(av, 10.0f, true), candidate(perp, 8.2f, true)};
  far[0].inputs = inputs;
  EXPECT_EQ(choose(far).get("outcome"), "SOLVED");
  // Once both candidates name the same target PV, the same 8.2 runner-up ties again. Only a much
  // lower 4.9 lets the top candidate win.
  far[0].target = far[1].target = "PV";
  EXPECT_EQ(choose(far).get("outcome"), "AMBIGUOUS");
  std::vector<Candidate> too_far = {candidate(av, 10.0f, true, "PV"), candidate(perp, 4.9f, true, "PV")};
  too_far[0].inputs = inputs;
  EXPECT_EQ(choose(too_far).get("outcome"), "SOLVED");

  // An incomplete candidate scoring 6.0 above a complete one at 4.0 makes the choice AMBIGUOUS; at
  // 5.9 the complete one is solved.
  std::vector<Candidate> dominated = {candidate(perp, 6.0f, false), candidate(av, 4.0f, true)};
  dominated[1].inputs = inputs;
  const Asked d = choose(dominated);
  EXPECT_EQ(d.get("outcome"), "AMBIGUOUS");
  EXPECT_EQ(d.keys(), "capability name kind inputs target request reading alternatives outcome needs message");
  EXPECT_EQ(d.get("message"),
            "This could be Present value of a perpetuity or Accumulated and present value of a single amount: choose one.");
  dominated[0].score = 5.9f;
  EXPECT_EQ(choose(dominated).get("outcome"), "SOLVED");

  // When every candidate is incomplete and scores the same, the first procedure of the model is
  // named.
  std::vector<Candidate> incomplete;
  for (const Procedure& p : model.procedures) incomplete.push_back(candidate(p.key, 1.0f, false));
  const Asked first = choose(incomplete);
  EXPECT_EQ(first.get("capability"), model.procedures[0].key);
  EXPECT_EQ(first.answer.find("alternatives")->as_array().size(), 4u);

  // With no candidates, the ranked capabilities become the alternatives and the notes are listed
  // in the message, joined by semicolons.
  const std::vector<RankedCapability> ranked = {{1, 3.0f}, {0, 2.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}};
  const std::vector<ReaderNote> notes = {{ReaderNote::Kind::StatedList, "a list of values"},
                                         {ReaderNote::Kind::UnnamedTarget, "the asked quantity is not named"}};
  const Asked none = Asked{answer_candidates(model, index, {}, notes, ranked)};
  EXPECT_EQ(none.keys(), "outcome capability inputs target message alternatives");
  EXPECT_EQ(none.get("message"),
            "No capability of this model reads this question (a list of values; the asked quantity is not named). "
            "Search the capabilities, or use a documented example.");
  // Position 16 is just past `[{"capability":"`, so act_perpetuity, the top-ranked index 1, comes
  // first.
  EXPECT_EQ(none.get("alternatives").find("act_perpetuity"), 16u);
  EXPECT_EQ(none.answer.find("alternatives")->as_array().size(), 4u);
  EXPECT_EQ(Asked{answer_candidates(model, index, {}, {}, ranked)}.get("message"),
            "No capability of this model reads this question. Search the capabilities, or use a documented example.");
}

TEST(EngineAsk, TheAnswerOfAReading) {
  const Pack model = ask_model();
  Candidate c = candidate("act_accumulated_value", 1.0f, true, "AV");
  c.needs = {"i", "t"};
  c.unread = 1;
  c.doubts = {"P is given twice"};
  // P is given twice and the later integer 2 is kept, while the NaN input is written as null.
  c.inputs = {{"P", InputValue::flt(1.0)}, {"P", InputValue::integer(2)}, {"x", InputValue::flt(NAN)}};
  const Asked needs{build_ask_answer(model, c, "reader", {})};
  // The message lists the needs, the count of unplaced values and the doubts, in that order.
  EXPECT_EQ(needs.get("message"),
            "This looks like Accumulated and present value of a single amount, but the question could not be read "
            "completely (it needs: i, t; 1 stated value(s) could not be placed; P is given twice). Check the inputs "
            "and solve it from the form.");
  EXPECT_EQ(needs.get("inputs"), R"({"P":2,"x":null})");
  EXPECT_EQ(needs.get("target"), "AV");
  c.needs.clear();
  c.unread = 0;
  // An unknown key in alternatives_json gets an empty name and is not left out.
  const Asked doubts{build_ask_answer(model, c, "reader", alternatives_json(model, {"act_perpetuity", "zz"}))};
  EXPECT_EQ(doubts.get("needs"), "[]");
  EXPECT_NE(doubts.get("message").find("completely (P is given twice)"), std::string::npos);
  EXPECT_EQ(doubts.get("alternatives"),
            R"([{"capability":"act_perpetuity","name":"Present value of a perpetuity"},{"capability":"zz","name":""}])");

  Candidate unknown = candidate("zz", 1.0f, true, "y");
  // An unknown key gets empty name and kind, and the outcome of the nested INVALID_INPUT answer
  // with null value and unit. Its message is copied to the top level.
  const Asked refused{build_ask_answer(model, unknown, "reader", {})};
  EXPECT_EQ(refused.get("name"), "");
  EXPECT_EQ(refused.get("kind"), "");
  EXPECT_EQ(refused.get("outcome"), "INVALID_INPUT");
  EXPECT_EQ(refused.get("message"), refused.answer.find("answer")->find("message")->as_string());
  EXPECT_EQ(json_write(*refused.answer.find("answer")->find("value")), "null");
  EXPECT_EQ(json_write(*refused.answer.find("answer")->find("unit")), "null");
  EXPECT_EQ(capability_name_kind(model, "act_perpetuity"),
            (CapabilityNameKind{"Present value of a perpetuity", CapabilityKind::Procedure}));
}

// A procedure whose texts need escaping, and whose outputs odd_outputs gives.
Pack odd_model() {
  Pack model = ask_model();
  // Puts kAwkward into the name and method texts, one output's description and an assumption, and
  // sets v, of kind "time", as the primary output.
  Procedure odd = ask_test::procedure("odd", kAwkward, "odd things", {}, kAwkward + " method");
  odd.inputs = {ask_test::number_input("x", "the shape of the outputs"), ask_test::number_input("y", "any number")};
  odd.outputs = {ask_test::output("v", kAwkward), ask_test::output("w", "w")};
  odd.outputs[0].kind = "time";
  odd.outputs[0].kind_sentinel = KindSentinel::None;
  odd.primary = "v";
  odd.assumptions = {kAwkward, ""};
  model.procedures.push_back(odd);
  return model;
}

// The ask answer nests the answer that the compute entry writes for the same
// solve, member for member and number for number, for every outcome.
TEST(EngineAsk, TheNestedAnswerIsTheWrittenAnswer) {
  const Pack model = odd_model();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* key;
    double x, y;
    const char* outcome;
  };
  // A NaN for y is refused as INVALID_INPUT while -0.0, a subnormal and -1e300 solve. x = 3 and x
  // = 5 give INTERNAL_ERROR. An unknown key, and the accumulated value without its inputs P, i and
  // t, are refused.
  const std::vector<Case> cases = {
      {"odd", 0, -0.0, "SOLVED"},
      {"odd", 0, std::numeric_limits<double>::denorm_min(), "SOLVED"},
      {"odd", 0, -1e300, "SOLVED"},
      {"odd", 0, kNaN, "INVALID_INPUT"},
      {"odd", 1, 1.0, "SOLVED"},
      {"odd", 2, 1.0, "SOLVED"},
      {"odd", 3, 1.0, "INTERNAL_ERROR"},
      {"odd", 4, 1.0, "INVALID_INPUT"},
      {"odd", 5, 1.0, "INTERNAL_ERROR"},
      {"zz", 0, 1.0, "INVALID_INPUT"},
      {"act_accumulated_value", 0, 1.0, "INVALID_INPUT"},  // no input of that name
  };
  for (const Case& k : cases) {
    Candidate c = candidate(k.key, 1.0f, true);
    c.inputs = {{"x", InputValue::flt(k.x)}, {"y", InputValue::flt(k.y)}};
    const Asked asked{build_ask_answer(model, c, "reader", {})};
    // The same candidate is solved again through the compute entry, and its written text is what
    // the ask answer must nest.
    const std::string written = answer_json_text(engine_solve(model, c.key, c.inputs, std::nullopt));
    SCOPED_TRACE(written);
    const JsonValue* nested = asked.answer.find("answer");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(json_write(*nested), written);
    EXPECT_EQ(asked.get("outcome"), k.outcome);
    EXPECT_EQ(nested->find("outcome")->as_string(), k.outcome);
    // As written: the writer mends broken UTF-8 alike in both.
    const JsonValue message =
        k.outcome == "SOLVED"sv ? JsonValue::string(asked.get("name") + ".") : *nested->find("message");
    EXPECT_EQ(json_write(*asked.answer.find("message")), json_write(message));
  }
}

// An answer that does not read back as JSON is the engine's own defect: the
// ask answer says so instead of failing.
TEST(EngineAsk, AnAnswerThatDoesNotReadBackIsAnInternalError) {
  const Pack model = odd_model();
  Candidate c = candidate("odd", 1.0f, true);
  // x = 6 returns 200 nested arrays, which the written answer cannot be read back from.
  c.inputs = {{"x", InputValue::flt(6.0)}, {"y", InputValue::flt(1.0)}};
  const std::string written = answer_json_text(engine_solve(model, c.key, c.inputs, std::nullopt));
  // Confirms the written text fails to parse, so the internal error below comes from that failure.
  ASSERT_TRUE(std::holds_alternative<JsonParseError>(json_parse(written)));
  const Asked asked{build_ask_answer(model, c, "reader", {})};
  EXPECT_EQ(asked.keys(), "capability name kind inputs target request reading outcome message answer");
  EXPECT_EQ(asked.get("outcome"), "INTERNAL_ERROR");
  EXPECT_EQ(asked.get("message"), internal_error_answer().message);
  EXPECT_EQ(asked.get("answer"), answer_json_text(internal_error_answer()));
}

TEST(EngineAsk, DebugLines) {
  Candidate c = candidate("act_accumulated_value", 12.3456f, false, "AV");
  c.needs = {"P", "i"};
  c.doubts = {"say \"x\"\\"};
  c.unread = 2;
  // The key is padded to a fixed column, the score is rounded to three decimals (12.3456 gives
  // 12.346), texts are quoted with escapes, and the target is shown as Some or None.
  EXPECT_EQ(debug_line(c),
            "act_accumulated_value                    score  12.346 complete false needs [\"P\", \"i\"] unread 2 "
            "doubt [\"say \\\"x\\\"\\\\\"] target Some(\"AV\")");
  EXPECT_EQ(debug_line(candidate("k", 0.5f, true)),
            "k                                        score   0.500 complete true needs [] unread 0 doubt [] target None");

  const Pack model = ask_model();
  const std::string question = "Compute the accumulated value for P = 1000, i = 0.05 and t = 10";
  // Only the value "1" turns the lines on; "true" and "01" print nothing.
  for (const char* value : {"true", "01", "1"}) {
    setenv("QV_ASK_DEBUG", value, 1);
    testing::internal::CaptureStderr();
    ask(model, question);
    const std::string lines = testing::internal::GetCapturedStderr();
    if (std::string_view(value) == "1") {
      // Each line is one candidate, led by its key; the top one is the accumulated value, and at
      // most eight lines are printed.
      EXPECT_TRUE(lines.starts_with("act_accumulated_value ")) << lines;
      EXPECT_TRUE(lines.ends_with("\n"));
      EXPECT_LE(std::count(lines.begin(), lines.end(), '\n'), 8);
    } else {
      EXPECT_EQ(lines, "") << value;
    }
  }
  // Removes the variable so later tests run without debug output.
  unsetenv("QV_ASK_DEBUG");
}

}  // namespace
}  // namespace qv::ask
