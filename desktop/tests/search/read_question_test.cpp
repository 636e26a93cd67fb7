/*
 * Tests how a typed question, or the engine's answer to an ask, becomes either a `Reading` of one
 * capability or a `NotRead` with a message and nearby hits. `read_question` is driven end to end
 * with real text. `reading_from_answer` is given hand-written answer JSON, so its field rules can
 * be pinned one by one. `split_number_unit` is checked on its own through a table. The hit lists
 * are capped at six, and `NotRead` for an out-of-scope answer reuses the search box ranking from
 * `search_capabilities`.
 */
#include <gtest/gtest.h>

#include "search/read_question.hpp"
#include "search/search_capabilities.hpp"

namespace qv::desk {
namespace {

// A blank question, including tabs, never becomes a reading: it gets the fixed prompt and no hits.
TEST(ReadQuestion, BlankQuestionIsAnsweredLocally) {
  auto r = read_question(" \t ");
  ASSERT_TRUE(std::holds_alternative<NotRead>(r));
  EXPECT_EQ(std::get<NotRead>(r).message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(std::get<NotRead>(r).hits.empty());
}

// A worked example's wording must select its own capability and solve it.
TEST(ReadQuestion, WorkedExampleReadsAsItsCapability) {
  auto r = read_question("  Accumulated value: P = 1000, i = 0.05, t = 10 ");
  ASSERT_TRUE(std::holds_alternative<Reading>(r));
  const Reading& reading = std::get<Reading>(r);
  EXPECT_EQ(reading.hit.capability, "act_accumulated_value");
  EXPECT_EQ(reading.hit.name, "Accumulated and present value of a single amount");
  EXPECT_EQ(reading.hit.topic, "Interest theory");
  EXPECT_EQ(reading.outcome, Outcome::Solved);
  EXPECT_TRUE(reading.answered);
  EXPECT_GT(reading.hit.score, 0.0f);
  ASSERT_EQ(reading.inputs.size(), 3u);
  EXPECT_EQ(reading.inputs[0].name, "P");
  // Only the first four characters of the value are compared, so the test does not fix how the
  // rest of the value is written.
  EXPECT_EQ(reading.inputs[0].value.substr(0, 4), "1000");
  // The read capability never reappears among the alternatives, and at most six alternatives are
  // kept.
  for (const auto& alt : reading.alternatives) EXPECT_NE(alt.capability, "act_accumulated_value");
  EXPECT_LE(reading.alternatives.size(), 6u);
}

// Text that matches nothing still yields `NotRead` with the fixed fallback message and at most six
// suggestions.
TEST(ReadQuestion, UnreadQuestionOffersTheClosestCapabilities) {
  auto r = read_question("qwzx plorf");
  ASSERT_TRUE(std::holds_alternative<NotRead>(r));
  const NotRead& n = std::get<NotRead>(r);
  EXPECT_EQ(n.message,
            "No model reads this question. Try other words, use a worked example's wording, or search on the left.");
  EXPECT_LE(n.hits.size(), 6u);
}

// Parses test JSON; a parse failure is reported together with the offending text.
JsonValue parse(const std::string& text) {
  auto v = json_parse(text);
  EXPECT_TRUE(std::holds_alternative<JsonValue>(v)) << text;
  return std::get<JsonValue>(v);
}

// Builds an array of n alternatives; for example, n = 2 gives
// [{"capability":"cap_0","name":"n"},{"capability":"cap_1","name":"n"}].
std::string alternatives(int n) {
  std::string out = "[";
  for (int k = 0; k < n; ++k) out += std::string(k ? "," : "") + R"({"capability":"cap_)" + std::to_string(k) + R"(","name":"n"})";
  return out + "]";
}

// Each input kind has its own text: strings stay as written and numbers become their text. An
// array is joined with ", ", with null shown as "null". An object or nested array is written as
// compact JSON, null becomes empty, and "1000 USD" splits into value and unit.
TEST(ReadQuestion, ReadingFromAnAskAnswer) {
  auto r = reading_from_answer("q", parse(R"({"capability":"act_accumulated_value","name":"N","outcome":"NEEDS_INPUT",
    "message":"m","needs":["t",5,"i"],"answer":null,
    "request":{"key":"act_accumulated_value","inputs":{"P":"1000","i":"5%","t":10,"flows":[100,"200",null],
      "b":true,"o":{"a":1},"nested":[[1]],"none":null,"u":"1000 USD"},"target":"AV"},
    "alternatives":[{"capability":"act_accumulated_value"},{"capability":"cap_a","name":"A"},{"capability":"cap_a"},
      {"capability":5},{"capability":"cap_b"},{"capability":"cap_c"},{"capability":"cap_d"},{"capability":"cap_e"},
      {"capability":"cap_f"},{"capability":"cap_g"}]})"));
  ASSERT_TRUE(std::holds_alternative<Reading>(r));
  const Reading& reading = std::get<Reading>(r);
  EXPECT_EQ(reading.hit.capability, "act_accumulated_value");
  // The score comes from searching the question text "q", which finds nothing, so it is zero.
  EXPECT_EQ(reading.hit.score, 0.0f);  // "q" finds nothing
  EXPECT_FALSE(reading.answered);
  EXPECT_EQ(reading.outcome, Outcome::NeedsInput);
  EXPECT_EQ(reading.message, "m");
  // The non-string entry 5 is dropped from needs, leaving "t" and "i" in order.
  EXPECT_EQ(reading.needs, (std::vector<std::string>{"t", "i"}));
  EXPECT_EQ(reading.target, "AV");
  const std::tuple<const char*, const char*, const char*> inputs[] = {
      {"P", "1000", ""}, {"i", "5%", ""}, {"t", "10", ""}, {"flows", "100, 200, null", ""}, {"b", "true", ""},
      {"o", R"({"a":1})", ""}, {"nested", "[[1]]", ""}, {"none", "", ""}, {"u", "1000", "USD"}};
  ASSERT_EQ(reading.inputs.size(), std::size(inputs));
  for (std::size_t k = 0; k < reading.inputs.size(); ++k) {
    EXPECT_EQ(reading.inputs[k].name, std::get<0>(inputs[k]));
    EXPECT_EQ(reading.inputs[k].value, std::get<1>(inputs[k]));
    EXPECT_EQ(reading.inputs[k].unit, std::get<2>(inputs[k]));
  }
  // The read capability itself and a repeat are dropped; six are kept.
  ASSERT_EQ(reading.alternatives.size(), 6u);
  // Trace of the ten alternatives: the read capability, the repeated cap_a and the numeric 5 are
  // dropped. That leaves cap_a through cap_g, of which the first six (cap_a..cap_f) are kept. The
  // first cap_a keeps its name "A".
  EXPECT_EQ(reading.alternatives[0].capability, "cap_a");
  EXPECT_EQ(reading.alternatives[0].name, "A");
  EXPECT_EQ(reading.alternatives[5].capability, "cap_f");
  for (const auto& a : reading.alternatives) EXPECT_EQ(a.score, 0.0f);
}

// When request.inputs is not an object, the answer's top-level inputs are used instead. When there
// is no name, the capability id is used.
TEST(ReadQuestion, AnswerInputsWhenTheRequestHasNone) {
  auto r = reading_from_answer("q", parse(R"({"capability":"c","request":{"inputs":[1]},"inputs":{"x":"2"},
    "outcome":"AMBIGUOUS","answer":{"value":1}})"));
  const Reading& reading = std::get<Reading>(r);
  ASSERT_EQ(reading.inputs.size(), 1u);
  EXPECT_EQ(reading.inputs[0].value, "2");
  EXPECT_FALSE(reading.answered);  // ambiguous, though an answer is there
  // With no target in the request, the optional stays empty.
  EXPECT_FALSE(reading.target);
  EXPECT_EQ(reading.hit.name, "c");
}

// A null capability gives `NotRead`. For AMBIGUOUS the engine's message is kept and its
// alternatives are cut to six with zero scores.
TEST(ReadQuestion, NotReadFromAnAskAnswer) {
  auto ambiguous = reading_from_answer("q", parse(R"({"capability":null,"outcome":"AMBIGUOUS","message":"which one?",
    "alternatives":)" + alternatives(8) + "}"));
  ASSERT_TRUE(std::holds_alternative<NotRead>(ambiguous));
  const NotRead& n = std::get<NotRead>(ambiguous);
  EXPECT_EQ(n.message, "which one?");
  ASSERT_EQ(n.hits.size(), 6u);
  EXPECT_EQ(n.hits[0].capability, "cap_0");
  EXPECT_EQ(n.hits[0].score, 0.0f);

  // For OUT_OF_SCOPE the engine text is replaced by the fixed message, and the hits come from the
  // local search rather than the answer.
  auto refused = reading_from_answer("accumulated value", parse(R"({"capability":null,"outcome":"OUT_OF_SCOPE",
    "message":"engine text","alternatives":[]})"));
  const NotRead& m = std::get<NotRead>(refused);
  EXPECT_EQ(m.message,
            "No model reads this question. Try other words, use a worked example's wording, or search on the left.");
  // The search box ranking's first six for the question.
  auto ranked = search_capabilities("accumulated value", 6);
  ASSERT_FALSE(m.hits.empty());
  ASSERT_EQ(m.hits.size(), ranked.size());
  for (std::size_t k = 0; k < ranked.size(); ++k) EXPECT_EQ(m.hits[k].capability, ranked[k].capability);
}

// Per these cases, a leading number splits off only when a blank, including a no-break space,
// separates it from the unit. "5%" stays whole, and "1,000", ". m" and "2e m" do not count as
// numbers. Surrounding blanks are trimmed.
TEST(ReadQuestion, NumberAndUnitSplit) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"1000 USD", "1000", "USD"}, {"-2.5e-3 per year", "-2.5e-3", "per year"}, {"10 years", "10", "years"},
      {"5%", "5%", ""},            {"0.05", "0.05", ""},                       {"1,000 m", "1,000 m", ""},
      {". m", ". m", ""},          {".e5 m", ".e5", "m"},                      {"2e m", "2e m", ""},
      {"  7  ", "7", ""},          {"3\u00a0kg", "3", "kg"},
  };
  for (const auto& [in, value, unit] : cases) {
    auto [v, u] = split_number_unit(in);
    EXPECT_EQ(v, value) << in;
    EXPECT_EQ(u, unit) << in;
  }
}

}  // namespace
}  // namespace qv::desk
