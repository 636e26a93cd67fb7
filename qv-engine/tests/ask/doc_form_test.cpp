/*
 * Tests that turn documented questions into forms, and two helpers of that reading. A documented
 * question is JSON text carrying "q", "outcome", "key", "inputs" and optional "checks" and
 * "target". form_of hands each one, with a model, to build_doc_form. inputs_of and reading_of then
 * reduce the result to a short string and to the reading of one named slot. The cases show when an
 * input becomes a slot tied to a token of the question and when it stays a fixed value. They also
 * cover how tokens are trimmed and how a unit after a number is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/build_doc_form.hpp"
#include "ask/read_unit_after.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/trim_question.hpp"
#include "ask_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::json;

// Every case but the formula quantities uses an empty Pack; only that case needs relations whose
// symbols have a kind.
std::optional<DocForm> form_of(std::string_view question, const Pack& model = Pack{}) {
  return build_doc_form(model, json(question));
}

// Each input as "name@token" for a slot or "name=value" for a fixed input.
std::string inputs_of(const DocForm& form) {
  // Inputs come out in the order form.inputs holds them, separated by single blanks, so tests
  // compare whole strings.
  std::string out;
  for (const FormInput& in : form.inputs) {
    if (!out.empty()) out += ' ';
    if (const auto* slot = std::get_if<SlotInput>(&in.source))
      out += in.name + "@" + std::to_string(slot->token);
    else
      out += in.name + "=" + json_write(std::get<FixedInput>(in.source).value);
  }
  return out;
}

// A named input that is fixed, not a slot, makes std::get throw std::bad_variant_access, which
// gtest reports as a failure.
const SlotReading& reading_of(const DocForm& form, std::string_view name) {
  for (const FormInput& in : form.inputs)
    if (in.name == name) return std::get<SlotInput>(in.source).reading;
  // The static empty reading lets the test go on after ADD_FAILURE with a reference that stays
  // valid.
  static const SlotReading none;
  ADD_FAILURE() << "no input " << name;
  return none;
}

// Each check changes exactly one token of the question and states the matching new input, so each
// of P, i and t is confirmed as a slot.
constexpr std::string_view kAccumulated = R"({
  "q": "Accumulated value: P = 1000, i = 0.05, t = 10", "outcome": "SOLVED", "key": "act_accumulated_value",
  "inputs": {"P": 1000.0, "i": 0.05, "t": 10.0},
  "checks": [
    {"q": "Accumulated value: P = 1001, i = 0.05, t = 10", "inputs": {"P": 1001.0, "i": 0.05, "t": 10.0}},
    {"q": "Accumulated value: P = 1000, i = 0.169, t = 10", "inputs": {"P": 1000.0, "i": 0.169, "t": 10.0}},
    {"q": "Accumulated value: P = 1000, i = 0.05, t = 11", "inputs": {"P": 1000.0, "i": 0.05, "t": 11.0}}]})";

TEST(BuildDocForm, ConfirmedValuesBecomeSlots) {
  const std::optional<DocForm> form = form_of(kAccumulated);
  ASSERT_TRUE(form);
  // "Accumulated value : P = 1000 , i = 0.05 , t = 10" gives 14 tokens, and the three values sit
  // at tokens 5, 9 and 13.
  ASSERT_EQ(form->tokens.size(), 14u);
  EXPECT_EQ(form->tokens[0].raw, "Accumulated");
  EXPECT_EQ(form->outcome, Outcome::Solved);
  EXPECT_EQ(form->key, "act_accumulated_value");
  EXPECT_EQ(inputs_of(*form), "P@5 i@9 t@13");
  for (const char* name : {"P", "i", "t"}) {
    const auto* plain = std::get_if<reading::Plain>(&reading_of(*form, name));
    ASSERT_TRUE(plain) << name;
    EXPECT_FALSE(plain->integer);  // 1000.0 is written with a point
  }
  // No "target" member is given, and no number is followed by a unit, so all 14 unit marks stay
  // false.
  EXPECT_FALSE(form->target);
  EXPECT_EQ(form->unit_marks, std::vector<bool>(14, false));
}

TEST(BuildDocForm, ANumberStatedOnlyAsTextStaysFixed) {
  const std::optional<DocForm> form = form_of(R"({
    "q": "Annuity-certain: n = 10, i = 0.05", "outcome": "SOLVED", "key": "act_annuity_certain",
    "inputs": {"i": 0.05, "n": "10"},
    "checks": [{"q": "Annuity-certain: n = 10, i = 0.06", "inputs": {"i": 0.06, "n": "10"}},
               {"q": "Annuity-certain: n = 12, i = 0.05", "inputs": {"i": 0.05, "n": "12"}}]})");
  ASSERT_TRUE(form);
  // The hyphenated word is one token, which puts 0.05 at token 8. n stays fixed although a check
  // changes its token from 10 to 12, because n is given as the text "10".
  EXPECT_EQ(inputs_of(*form), "i@8 n=\"10\"");
}

// Without checks, a value becomes a slot only if it occurs once in the question. Here 0.2 occurs
// for both mu and EPV, so those two stay fixed, while 0.04, 3 and 0.5 become slots at tokens 14,
// 18 and 22.
TEST(BuildDocForm, SlotsWithoutChecksFollowTheUniquenessRule) {
  const std::optional<DocForm> form = form_of(R"({
    "q": "Buhlmann credibility premium: mu = 0.2, EPV = 0.2, VHM = 0.04, n = 3, xbar = 0.5", "outcome": "SOLVED",
    "key": "act_buhlmann", "inputs": {"EPV": 0.2, "VHM": 0.04, "mu": 0.2, "n": 3, "xbar": 0.5}})");
  ASSERT_TRUE(form);
  EXPECT_EQ(inputs_of(*form), "EPV=0.2 VHM@14 mu=0.2 n@18 xbar@22");
  // n was given as the JSON integer 3, so its reading is integer.
  EXPECT_TRUE(std::get<reading::Plain>(reading_of(*form, "n")).integer);

  // An empty "checks" array is not the same as none: nothing is confirmed, so the unique 0.05
  // still stays fixed.
  const std::optional<DocForm> empty_checks = form_of(R"({
    "q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "act_perpetuity", "inputs": {"i": 0.05}, "checks": []})");
  EXPECT_EQ(inputs_of(*empty_checks), "i=0.05");
}

TEST(BuildDocForm, PercentListAndElementSlots) {
  const std::optional<DocForm> percent = form_of(R"({
    "q": "Annuity certain: n = 10, i = 5%", "outcome": "SOLVED", "key": "act_annuity_certain",
    "inputs": {"i": 0.05, "n": "10"}})");
  // "5%" splits into "5" at token 9 and "%" at token 10, and the slot reads 5 as 0.05.
  EXPECT_EQ(inputs_of(*percent), "i@9 n=\"10\"");
  EXPECT_TRUE(std::holds_alternative<reading::Percent>(reading_of(*percent, "i")));

  // The three slots land on tokens 5, 9 and 13, four apart, so each written list counts as a
  // single token. r is matched to the second element of "rates" by value, not by name. i is given
  // as an array against a plain 0.07, so it stays fixed.
  const std::optional<DocForm> lists = form_of(R"({
    "q": "Cash flows: amounts = [200, 210, 220], times = (1, 2), rates = [5, 0.05], i = 0.07", "outcome": "SOLVED",
    "key": "act_cash", "inputs": {"amounts": "[200, 210, 220]", "times": "1, 2", "r": 0.05, "i": [0.07]}})");
  ASSERT_TRUE(lists);
  EXPECT_EQ(inputs_of(*lists), "amounts@5 times@9 r@13 i=[0.07]");
  EXPECT_TRUE(std::get<reading::ListText>(reading_of(*lists, "amounts")).bracketed);
  EXPECT_FALSE(std::get<reading::ListText>(reading_of(*lists, "times")).bracketed);
  const auto element = std::get<reading::Element>(reading_of(*lists, "r"));
  EXPECT_EQ(element.index, 1u);
  EXPECT_FALSE(element.integer);

  const std::optional<DocForm> array = form_of(R"({
    "q": "Flows: x = [1, 2]", "outcome": "SOLVED", "key": "k", "inputs": {"x": [1, 2.0]}})");
  // The JSON array [1, 2.0] matches the written list [1, 2] value by value.
  EXPECT_TRUE(std::holds_alternative<reading::ListValue>(reading_of(*array, "x")));

  // 5 occurs twice in the list, so by the uniqueness rule v is not made a slot.
  const std::optional<DocForm> twice = form_of(R"({
    "q": "Flows: x = [5, 5, 1]", "outcome": "SOLVED", "key": "k", "inputs": {"v": 5.0}})");
  EXPECT_EQ(inputs_of(*twice), "v=5.0");
}

// The 10 in the exponent is not counted as a second 10, so n's 10 at token 12 is still unique;
// 0.05 sits at token 16.
TEST(BuildDocForm, ExponentsAreNeitherSlotsNorRepetitions) {
  const std::optional<DocForm> form = form_of(R"({
    "q": "Growth: (1 + i)^10, n = 10, i = 0.05", "outcome": "SOLVED", "key": "k", "inputs": {"i": 0.05, "n": 10.0}})");
  ASSERT_TRUE(form);
  EXPECT_EQ(inputs_of(*form), "i@16 n@12");

  // The only 2 in the question is an exponent, so e stays fixed.
  const std::optional<DocForm> power = form_of(R"({
    "q": "Power: x^2", "outcome": "SOLVED", "key": "k", "inputs": {"e": 2.0}})");
  EXPECT_EQ(inputs_of(*power), "e=2.0");
}

TEST(BuildDocForm, ChecksConfirmAndRefute) {
  // The second check changes the token of i but states a change of t too.
  const std::optional<DocForm> refuted = form_of(R"({
    "q": "Rate: i = 0.05, t = 10", "outcome": "SOLVED", "key": "k", "inputs": {"i": 0.05, "t": 10.0},
    "checks": [{"q": "Rate: i = 0.06, t = 10", "inputs": {"i": 0.06, "t": 10.0}},
               {"q": "Rate: i = 0.07, t = 10", "inputs": {"i": 0.07, "t": 11.0}},
               {"q": "Rate: i = 0.05, t = 11", "inputs": {"i": 0.05, "t": 11.0}}]})");
  // The first check confirms i, but the second changes i's token while stating a new t, which
  // refutes i. The third confirms t at token 8.
  EXPECT_EQ(inputs_of(*refuted), "i=0.05 t@8");

  // Checks differing at two tokens or of another length change nothing.
  const std::optional<DocForm> skipped = form_of(R"({
    "q": "Rate: i = 0.05, t = 10", "outcome": "SOLVED", "key": "k", "inputs": {"i": 0.05, "t": 10.0},
    "checks": [{"q": "Rate: i = 0.06, t = 11", "inputs": {"i": 0.06, "t": 11.0}},
               {"q": "Rate: i = 0.06", "inputs": {"i": 0.06}},
               {"q": "Rate: i = 0.06, t = 10", "inputs": {"i": 0.06, "t": 10.0}},
               "not an object", {"q": 5, "inputs": {}}]})");
  // Only the third check confirms anything, which makes i a slot at token 4. The rest differ at
  // two tokens, have another length, are not objects or lack a text "q". With checks present, the
  // unconfirmed t stays fixed.
  EXPECT_EQ(inputs_of(*skipped), "i@4 t=10.0");

  // A variant that states a value its text does not hold refutes the slot.
  const std::optional<DocForm> wrong = form_of(R"({
    "q": "Rate: i = 0.05", "outcome": "SOLVED", "key": "k", "inputs": {"i": 0.05},
    "checks": [{"q": "Rate: i = 0.06", "inputs": {"i": 0.08}}]})");
  EXPECT_EQ(inputs_of(*wrong), "i=0.05");
}

// Each of the first 32 checks repeats the question, so they confirm nothing. The 33rd would
// confirm both i and t if it were read.
TEST(BuildDocForm, OnlyTheFirstThirtyTwoChecksAreRead) {
  std::string checks;
  for (int k = 0; k < 32; ++k) checks += R"({"q": "Rate: i = 0.05, t = 9", "inputs": {"i": 0.05}},)";
  checks += R"({"q": "Rate: i = 0.06, t = 9", "inputs": {"i": 0.06, "t": 9.0}})";
  const std::optional<DocForm> form = form_of(R"({"q": "Rate: i = 0.05, t = 9", "outcome": "SOLVED", "key": "k",
    "inputs": {"i": 0.05, "t": 9.0}, "checks": [)" + checks + "]}");
  // Both inputs stay fixed, which shows the 33rd check was ignored.
  EXPECT_EQ(inputs_of(*form), "i=0.05 t=9.0");
}

TEST(BuildDocForm, UnansweredAndUnusableQuestions) {
  const std::optional<DocForm> needs = form_of(R"({"q": "Please find the accumulated value: i = 0.05?",
    "outcome": "NEEDS_INPUT", "key": "act_accumulated_value", "inputs": {"i": 0.05}})");
  // For NEEDS_INPUT the key and inputs are dropped, and the tokens are trimmed of "Please find
  // the" and "?".
  ASSERT_TRUE(needs);
  EXPECT_EQ(needs->outcome, Outcome::NeedsInput);
  EXPECT_EQ(needs->key, "");
  EXPECT_TRUE(needs->inputs.empty());
  EXPECT_EQ(needs->tokens.size(), 6u);  // "accumulated value : i = 0.05"
  EXPECT_EQ(needs->unit_marks.size(), 6u);

  // A SOLVED form is refused without a key, with an empty key, or with "inputs" that is not an
  // object.
  EXPECT_FALSE(form_of(R"({"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "inputs": {"i": 0.05}})"));
  EXPECT_FALSE(form_of(R"({"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "", "inputs": {}})"));
  EXPECT_FALSE(form_of(R"({"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "k", "inputs": [1]})"));
  // A "q" that is not text, or a top value that is not an object, is refused whatever the outcome.
  EXPECT_FALSE(form_of(R"({"q": 5, "outcome": "NEEDS_INPUT"})"));
  EXPECT_FALSE(form_of("[]"));
  // An outcome that is not a known text still gives a form, with no outcome set and no key or
  // inputs demanded.
  const std::optional<DocForm> no_outcome = form_of(R"({"q": "x", "outcome": 5})");
  ASSERT_TRUE(no_outcome);
  EXPECT_TRUE(no_outcome->outcome.none());

  const std::optional<DocForm> target = form_of(R"({"q": "Perpetuity: i = 0.05", "outcome": "SOLVED", "key": "k",
    "inputs": {"i": 0.05}, "target": "a"})");
  EXPECT_EQ(target->target, "a");
}

TEST(BuildDocForm, NumbersWithUnitsAndFormulaQuantities) {
  // "Trip : d = 5 km / h , t = 2" gives 12 tokens, and "km", "/", "h" at tokens 5 to 7 are the
  // marked unit. d becomes a slot holding the unit text, while t, a bare number as text, stays
  // fixed.
  const std::optional<DocForm> text = form_of(R"({"q": "Trip: d = 5 km/h, t = 2", "outcome": "SOLVED", "key": "k",
    "inputs": {"d": "5 km/h", "t": "2"}})");
  ASSERT_TRUE(text);
  EXPECT_EQ(inputs_of(*text), "d@4 t=\"2\"");
  const auto& quantity = std::get<reading::QuantityText>(reading_of(*text, "d"));
  EXPECT_EQ(quantity.unit, "km/h");
  EXPECT_EQ(text->unit_marks, (std::vector<bool>{false, false, false, false, false, true, true, true, false, false, false, false}));

  const std::optional<DocForm> converted = form_of(R"({"q": "Trip: d = 5 km", "outcome": "SOLVED", "key": "k",
    "inputs": {"d": 5000.0}})");
  // 5000.0 against "5 km" is taken as a converted reading whose unit is km.
  EXPECT_EQ(std::get<reading::Converted>(reading_of(*converted, "d")).unit, "km");

  // The relation gives h and k the kind "length", so their inputs may be written as {"si": value}.
  Pack model;
  model.kinds["length"] = QuantityKind{"length", "m", Dim::base(BaseQuantity::Length), false};
  Relation r;
  r.key = "r_drop";
  r.symbols = {RelationSymbol{"h", "length", "plain", "any", "the height", std::nullopt},
               RelationSymbol{"k", "length", "plain", "any", "the depth", std::nullopt}};
  model.relations = {r};
  const std::optional<DocForm> formula = form_of(R"({"q": "Drop: h = 2 km, k = 3 km", "outcome": "SOLVED",
    "key": "r_drop", "inputs": {"h": {"si": 2000.0}, "k": {"si": -3000.0}},
    "checks": [{"q": "Drop: h = 4 km, k = 3 km", "inputs": {"h": {"si": 4000.0}, "k": {"si": -3000.0}}},
               {"q": "Drop: h = 2 km, k = 5 km", "inputs": {"h": {"si": 2000.0}, "k": {"si": -5000.0}}}]})", model);
  ASSERT_TRUE(formula);
  EXPECT_EQ(inputs_of(*formula), "h@4 k@9");
  EXPECT_EQ(std::get<reading::QuantityText>(reading_of(*formula, "h")).unit, "km");
  // k's stated si of -3000 against "3 km" in the text yields a negated reading.
  EXPECT_TRUE(std::get<reading::QuantityText>(reading_of(*formula, "k")).negated);

  // A formula input without a slot keeps its "si" number; without one the form is left out.
  const std::optional<DocForm> fixed = form_of(R"({"q": "Drop: h = 2 km", "outcome": "SOLVED", "key": "r_drop",
    "inputs": {"h": {"si": 9.0}}})", model);
  // The si value 9.0 does not match the 2 km in the text, so h stays a fixed 9.0.
  EXPECT_EQ(inputs_of(*fixed), "h=9.0");
  EXPECT_FALSE(form_of(R"({"q": "Drop: h = 2 km", "outcome": "SOLVED", "key": "r_drop",
    "inputs": {"h": {"x": 9.0}}})", model));
}

TEST(TrimQuestion, LeavesOutLeadInPhrasesAndClosingMarks) {
  // Joins the raw tokens of the kept range with blanks, so separate tokens are visible as blanks.
  const auto kept = [](const std::string& text) {
    const std::vector<Token> tokens = tokenize_question(text);
    const TokenRange r = trim_question(tokens);
    std::string out;
    for (std::size_t i = r.start; i < r.end; ++i) out += (out.empty() ? "" : " ") + tokens[i].raw;
    return out;
  };
  // A lead-in of polite and question words is dropped, as are closing marks. A lone "please" is
  // kept, and a comma ends the lead-in. Parentheses stay as their own tokens, and a question of
  // only "?" keeps nothing.
  EXPECT_EQ(kept("Please compute the present value of 100."), "present value of 100");
  EXPECT_EQ(kept("please"), "please");
  EXPECT_EQ(kept("the the rate"), "rate");
  EXPECT_EQ(kept("please, find x"), ", find x");
  EXPECT_EQ(kept("What is the rate?!"), "rate");
  EXPECT_EQ(kept("Can you tell me the rate"), "rate");
  EXPECT_EQ(kept("f(x)"), "f ( x )");
  EXPECT_EQ(kept("?"), "");
  EXPECT_EQ(trim_question(std::vector<Token>{}), (TokenRange{0, 0}));
}

TEST(ReadUnitAfter, TheLongestUnitWrittenWithoutBlanks) {
  // Reads the unit after token 0 and reports its text and how many tokens it spans.
  const auto unit = [](const std::string& text) -> std::string {
    const std::vector<Token> tokens = tokenize_question(text);
    const std::optional<UnitAfter> u = read_unit_after(tokens, 0);
    return u ? u->text + "/" + std::to_string(u->tokens) : "none";
  };
  // Tokens joined without blanks form one unit, so "m/s" spans 3 tokens. A blank ends the unit,
  // giving "m" alone in "10 m / s". "°C" spans 2 tokens, and a bracketed unit or no following
  // token gives none.
  EXPECT_EQ(unit("10 m/s"), "m/s/3");
  EXPECT_EQ(unit("10 m / s"), "m/1");
  EXPECT_EQ(unit("5%"), "%/1");
  EXPECT_EQ(unit("10 20"), "none");
  EXPECT_EQ(unit("20 \u00b0C"), "\u00b0C/2");
  EXPECT_EQ(unit("10 m/s^2"), "m/s^2/5");
  EXPECT_EQ(unit("10 [m]"), "none");
  EXPECT_EQ(unit("10"), "none");
}

}  // namespace
}  // namespace qv::ask
