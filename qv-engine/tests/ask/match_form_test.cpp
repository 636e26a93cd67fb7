/*
 * Tests matching a question against a document form. A form is built from a JSON example and its
 * checks, and the question is tokenized and trimmed. match_form then returns the named inputs read
 * at the form's slots, or nothing. The helpers turn each result into one compact string, so every
 * case is a single string comparison. Later tests cover parsing list text, comparing lists, value
 * agreement and turning input values into JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ask/build_doc_form.hpp"
#include "ask/list_text.hpp"
#include "ask/match_form.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/trim_question.hpp"
#include "ask/values_agree.hpp"
#include "ask_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::json;

// Keeps only the token span that trim_question returns, which is the sequence match_form is given.
// The casts turn the size_t bounds into iterator offsets.
std::vector<Token> trimmed(const std::string& question) {
  std::vector<Token> tokens = tokenize_question(question);
  const TokenRange r = trim_question(tokens);
  return std::vector<Token>(tokens.begin() + std::ptrdiff_t(r.start), tokens.begin() + std::ptrdiff_t(r.end));
}

// The inputs a question gives through a form, as "name=value" with the value
// as JSON and its kind: "i=0.04f", "n=7i", "n=\"10\"t", "x=[1]j"; "none" when
// it does not match.
std::string match(const DocForm& form, const std::string& question) {
  const std::optional<std::vector<NamedInput>> inputs = match_form(form, trimmed(question));
  if (!inputs) return "none";
  std::string out;
  for (const NamedInput& in : *inputs) {
    if (!out.empty()) out += ' ';
    // The suffix letter is chosen by the value's tag as an index into "tifj": tag 0 prints t
    // (text), 1 prints i (integer), 2 prints f (float) and 3 prints j (JSON). This mapping
    // therefore follows the order of the tag's enumerators.
    out += in.name + "=" + json_write(input_value_to_json(in.value)) + "tifj"[static_cast<int>(in.value.tag())];
  }
  return out;
}

DocForm built_form(std::string_view question) {
  // Built against an empty Pack. If the build fails, a test failure is recorded and an empty
  // DocForm is returned, so the test keeps running and its matches then fail.
  std::optional<DocForm> form = build_doc_form(Pack{}, json(question));
  if (!form) ADD_FAILURE() << "no form: " << question;
  return form.value_or(DocForm{});
}

// A form of one question whose values are all slots (no checks).
DocForm slots(const std::string& question, const std::string& inputs) {
  // The question is pasted into the JSON without escaping, so callers must pass questions with no
  // quotes or backslashes.
  return built_form(R"({"q": ")" + question + R"(", "outcome": "SOLVED", "key": "k", "inputs": )" + inputs + "}");
}

struct MatchCase {
  std::string question;
  std::string inputs;
};

TEST(MatchForm, ReadsTheValuesAtTheSlots) {
  // Each check differs from the example in exactly one value: P, i or t. The cases below show that
  // all three then read as slots.
  const DocForm form = built_form(R"({
    "q": "Accumulated value: P = 1000, i = 0.05, t = 10", "outcome": "SOLVED", "key": "act_accumulated_value",
    "inputs": {"P": 1000.0, "i": 0.05, "t": 10.0},
    "checks": [
      {"q": "Accumulated value: P = 1001, i = 0.05, t = 10", "inputs": {"P": 1001.0, "i": 0.05, "t": 10.0}},
      {"q": "Accumulated value: P = 1000, i = 0.169, t = 10", "inputs": {"P": 1000.0, "i": 0.169, "t": 10.0}},
      {"q": "Accumulated value: P = 1000, i = 0.05, t = 11", "inputs": {"P": 1000.0, "i": 0.05, "t": 11.0}}]})");
  // A leading "What is", a trailing "?" and the case of the first word do not matter. A lower-case
  // "p", a missing input, a percentage, a word in place of a number, or a semicolon in place of
  // the colon each fail.
  const std::vector<MatchCase> cases = {
      {"Accumulated value: P = 2000, i = 0.04, t = 5", "P=2000.0f i=0.04f t=5.0f"},
      {"accumulated value: P = 2000, i = 0.04, t = 5", "P=2000.0f i=0.04f t=5.0f"},
      {"What is the accumulated value: P = 2000, i = 0.04, t = 5?", "P=2000.0f i=0.04f t=5.0f"},
      {"Accumulated value: p = 2000, i = 0.04, t = 5", "none"},
      {"Accumulated value: P = 2000, i = 0.04", "none"},
      {"Accumulated value: P = 2000, i = 4%, t = 5", "none"},
      {"Accumulated value: P = 2000, i = x, t = 5", "none"},
      {"Accumulated value; P = 2000, i = 0.04, t = 5", "none"},
  };
  for (const MatchCase& c : cases) EXPECT_EQ(match(form, c.question), c.inputs) << c.question;
}

TEST(MatchForm, FixedInputsKeepTheirDocumentedValues) {
  const DocForm form = built_form(R"({
    "q": "Annuity-certain: n = 10, i = 0.05", "outcome": "SOLVED", "key": "act_annuity_certain",
    "inputs": {"i": 0.05, "n": "10"},
    "checks": [{"q": "Annuity-certain: n = 10, i = 0.06", "inputs": {"i": 0.06, "n": "10"}}]})");
  // "n" is stated as the text "10" and no check changes it, so it stays fixed. The question must
  // repeat "10" exactly, and it comes back as text.
  EXPECT_EQ(match(form, "Annuity-certain: n = 10, i = 0.07"), "i=0.07f n=\"10\"t");
  EXPECT_EQ(match(form, "Annuity-certain: n = 12, i = 0.07"), "none");
  EXPECT_EQ(match(form, "Annuity-certain: n = 10.0, i = 0.07"), "none");  // a literal compares as text
}

TEST(MatchForm, SlotReadings) {
  // The documented 0.05 was written as 5%, so the slot reads percentages and 6% becomes 0.06.
  EXPECT_EQ(match(slots("Rate: i = 5%", R"({"i": 0.05})"), "Rate: i = 6%"), "i=0.06f");

  // An integer documented value makes an integer slot. A fraction, 1e16 and an infinite value are
  // all refused.
  const DocForm whole = slots("Term: n = 3", R"({"n": 3})");
  EXPECT_EQ(match(whole, "Term: n = 7"), "n=7i");
  EXPECT_EQ(match(whole, "Term: n = 2.5"), "none");
  EXPECT_EQ(match(whole, "Term: n = 1e16"), "none");
  EXPECT_EQ(match(whole, "Term: n = 1e400"), "none");

  // Stating 5 km for the value 5000.0 sets a factor of 1000, so 7 km reads as 7000.0. When the
  // documented value is the text "5 km/h", the whole quantity text is returned instead.
  EXPECT_EQ(match(slots("Trip: d = 5 km", R"({"d": 5000.0})"), "Trip: d = 7 km"), "d=7000.0f");
  EXPECT_EQ(match(slots("Trip: d = 5 km", R"({"d": 5000.0})"), "Trip: d = 7 m"), "none");  // a unit compares exactly
  EXPECT_EQ(match(slots("Trip: d = 5 km/h", R"({"d": "5 km/h"})"), "Trip: d = 7.5 km/h"), "d=\"7.5 km/h\"t");

  // A text list comes back as text: a list in parentheses is given square brackets, while [4,5]
  // keeps its own spacing. A list of another nesting depth fails. A documented JSON array yields
  // an array, and it accepts only numbers.
  const DocForm bracketed = slots("Flows: x = [1, 2, 3]", R"({"x": "[1, 2, 3]"})");
  EXPECT_EQ(match(bracketed, "Flows: x = (1, 2, 3)"), "x=\"[1, 2, 3]\"t");
  EXPECT_EQ(match(bracketed, "Flows: x = [4,5]"), "x=\"[4,5]\"t");
  EXPECT_EQ(match(bracketed, "Flows: x = [[1, 2]]"), "none");  // another depth
  EXPECT_EQ(match(slots("Flows: x = [1, 2, 3]", R"({"x": "1, 2, 3"})"), "Flows: x = (1, 2, 3)"), "x=\"1, 2, 3\"t");
  EXPECT_EQ(match(slots("Flows: x = [1, 2]", R"({"x": [1, 2]})"), "Flows: x = [3, 4.5]"), "x=[3,4.5]j");
  EXPECT_EQ(match(slots("Flows: x = [1, 2]", R"({"x": [1, 2]})"), "Flows: x = [3, 'a']"), "none");
}

TEST(MatchForm, ElementSlots) {
  // The documented 0.05 matches the second element, so only that element is a slot and the 5 must
  // repeat. An extra element or a nested element fails. In the second form, the documented integer
  // 5 makes the first element an integer slot instead.
  const DocForm form = slots("Pair: p = [5, 0.05]", R"({"r": 0.05})");
  EXPECT_EQ(match(form, "Pair: p = [5, 0.07]"), "r=0.07f");
  EXPECT_EQ(match(form, "Pair: p = [6, 0.07]"), "none");
  EXPECT_EQ(match(form, "Pair: p = [5, 0.07, 1]"), "none");
  EXPECT_EQ(match(form, "Pair: p = [5, [0.07]]"), "none");
  const DocForm whole = slots("Pair: p = [5, 0.05]", R"({"n": 5})");
  EXPECT_EQ(match(whole, "Pair: p = [8, 0.05]"), "n=8i");
  EXPECT_EQ(match(whole, "Pair: p = [8.5, 0.05]"), "none");
}

TEST(MatchForm, LiteralListsIgnoreWhiteSpaceOnly) {
  // The literal list is compared after all white space is removed, so "1.0" still differs from "1"
  // as text.
  const DocForm form = slots("Flows: x = [1, 2], i = 0.05", R"({"i": 0.05})");
  EXPECT_EQ(match(form, "Flows: x = [1,2], i = 0.06"), "i=0.06f");
  EXPECT_EQ(match(form, "Flows: x = [1.0, 2], i = 0.06"), "none");
}

TEST(MatchForm, QuantityTextNegatedReadsTheOppositeSign) {
  // A form built by hand. unit_marks flags the sixth token, "m", as a unit. The slot sits at token
  // 4, the number in "Drop : k = 5 m". Its reading is negated, so the sign is flipped: 5 and +5
  // give -5, and -5 gives 5. The unit must match exactly.
  DocForm form;
  form.tokens = tokenize_question("Drop: k = 5 m");
  form.unit_marks = {false, false, false, false, false, true};
  form.outcome = Outcome::Solved;
  form.key = "r";
  form.inputs.push_back({"k", SlotInput{reading::QuantityText{"m", true}, 4}});
  EXPECT_EQ(match(form, "Drop: k = 5 m"), "k=\"-5 m\"t");
  EXPECT_EQ(match(form, "Drop: k = -5 m"), "k=\"5 m\"t");
  EXPECT_EQ(match(form, "Drop: k = +5 m"), "k=\"-5 m\"t");
  EXPECT_EQ(match(form, "Drop: k = 5 M"), "none");
}

TEST(ParseListText, ListsWithinTheLimits) {
  // Square brackets or parentheses are accepted, with white space around them. Nesting may go
  // three levels deep but not four, and elements must be numbers. With a trailing comma the loose
  // reader is used, and it writes floats. The strict JSON path keeps 1e400 as written, while the
  // loose reader refuses it. Exactly 2000 elements pass and 2001 fail on both paths.
  const auto read = [](const std::string& text) -> std::string {
    const std::optional<JsonValue> v = parse_list_text(text);
    return v ? json_write(*v) : "none";
  };
  EXPECT_EQ(read("[1, 2]"), "[1,2]");
  EXPECT_EQ(read(" (1, 2) "), "[1,2]");
  EXPECT_EQ(read("[[1, 2], [3, [4]]]"), "[[1,2],[3,[4]]]");
  EXPECT_EQ(read("[1, [2, [3, [4]]]]"), "none");
  EXPECT_EQ(read("[1, 2"), "none");
  EXPECT_EQ(read("[1, 'a']"), "none");
  EXPECT_EQ(read("[1, 2, ]"), "[1.0,2.0]");
  EXPECT_EQ(read("[0.50, 3e2, ]"), "[0.5,300.0]");
  EXPECT_EQ(read("[1 2]"), "none");
  EXPECT_EQ(read("[1, 2] x"), "none");
  EXPECT_EQ(read("[]"), "[]");
  EXPECT_EQ(read("5"), "none");
  EXPECT_EQ(read("[1e400]"), "[1e400]");  // JSON keeps its numbers as written
  EXPECT_EQ(read("[1e400,]"), "none");
  EXPECT_EQ(read("[1, {}]"), "none");
  std::string many = "[";
  for (int k = 0; k < 2001; ++k) many += "1,";
  EXPECT_EQ(read(many.substr(0, many.size() - 1) + "]"), "none");
  EXPECT_EQ(read(many + "]"), "none");  // the loose reader counts too
  std::string two_thousand = "[";
  for (int k = 0; k < 1999; ++k) two_thousand += "1,";
  EXPECT_NE(read(two_thousand + "1]"), "none");
  // Nesting far beyond the limits is refused without deep recursion.
  EXPECT_EQ(read(std::string(100000, '[') + std::string(100000, ']')), "none");
  EXPECT_EQ(read(std::string(100000, '[')), "none");
}

TEST(ListsEqual, NumbersCloseAndArraysElementByElement) {
  // Numbers agree when close, and arrays are compared element by element. Equal strings are still
  // not equal lists. [1, [2]] reports depth 1, so the depth is not taken from the deepest element.
  EXPECT_TRUE(lists_equal(json("[1, [2, 3]]"), json("[1.0, [2, 3.0000000001]]")));
  EXPECT_FALSE(lists_equal(json("[1, 2]"), json("[1, 2, 3]")));
  EXPECT_FALSE(lists_equal(json("[1, 2]"), json("[1, 2.001]")));
  EXPECT_FALSE(lists_equal(json("\"a\""), json("\"a\"")));
  EXPECT_EQ(list_depth(json("[[1, 2], [3, 4]]")), 2u);
  EXPECT_EQ(list_depth(json("[1, [2]]")), 1u);
  EXPECT_EQ(list_depth(json("[]")), 1u);
}

TEST(ValuesAgree, StatedValuesCompareByWhatTheyMean) {
  // Numbers agree when close, and a number never equals a string. List text agrees with an array.
  // "10" and "10.0" agree as one-element lists. Quantity texts compare the number closely and the
  // unit exactly. Null is not false, and infinite values never agree. With the last argument true,
  // objects are compared key by key and bare numbers fail.
  EXPECT_TRUE(values_agree(json("1000.0"), json("1000.0000001"), false));
  EXPECT_FALSE(values_agree(json("1000.0"), json("1000.01"), false));
  EXPECT_FALSE(values_agree(json("0.05"), json("\"0.05\""), false));
  EXPECT_TRUE(values_agree(json("\"[1, 2]\""), json("[1, 2.0000001]"), false));
  EXPECT_TRUE(values_agree(json("[1, 2.0000001]"), json("\"1, 2\""), false));
  EXPECT_TRUE(values_agree(json("\"udd\""), json("\"udd\""), false));
  EXPECT_FALSE(values_agree(json("\"udd\""), json("\"UDD\""), false));
  EXPECT_TRUE(values_agree(json("\"10\""), json("\"10.0\""), false));  // both read as one-element lists
  EXPECT_TRUE(values_agree(json("\"5 m\""), json("\"5.0000000001 m\""), false));
  EXPECT_FALSE(values_agree(json("\"5 m\""), json("\"5 km\""), false));
  EXPECT_FALSE(values_agree(json("[1]"), json("[1, 2]"), false));
  EXPECT_TRUE(values_agree(json("true"), json("true"), false));
  EXPECT_FALSE(values_agree(json("null"), json("false"), false));
  EXPECT_FALSE(values_agree(json("1e400"), json("1e400"), false));
  EXPECT_TRUE(values_agree(json(R"({"si": 2000})"), json(R"({"si": 2000.000001})"), true));
  EXPECT_FALSE(values_agree(json(R"({"si": 2000})"), json(R"({"x": 2000})"), true));
  EXPECT_FALSE(values_agree(json("2000"), json("2000"), true));
}

TEST(InputValueToJson, NumbersTextsAndJson) {
  // A float keeps its ".0" and a NaN is written as null.
  EXPECT_EQ(json_write(input_value_to_json(InputValue::integer(-3))), "-3");
  EXPECT_EQ(json_write(input_value_to_json(InputValue::flt(0.5))), "0.5");
  EXPECT_EQ(json_write(input_value_to_json(InputValue::flt(1000.0))), "1000.0");
  EXPECT_EQ(json_write(input_value_to_json(InputValue::flt(std::numeric_limits<double>::quiet_NaN()))), "null");
  EXPECT_EQ(json_write(input_value_to_json(InputValue::text("udd"))), "\"udd\"");
  EXPECT_EQ(json_write(input_value_to_json(InputValue::json(json("[1,2]")))), "[1,2]");
}

}  // namespace
}  // namespace qv::ask
