/*
 * Tests four functions. context_words picks the words near a value token and weights them by
 * position. context_similarity and count_common_words score those words against a word list.
 * assign_values pairs the rows of a score matrix with its columns under a margin. The helpers
 * print each result as one line, so each case compares as a string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ask/assign_values.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/value_context.hpp"

namespace qv::ask {
namespace {

// "word:weight" in order.
std::string context(const std::string& question, std::size_t value, std::size_t extra = 0) {
  std::string out;
  // value is the index of the value's token, and extra is the number of tokens after it that
  // belong to the value, such as % or percent; the words that follow are read only after those
  // tokens.
  for (const ContextWord& w : context_words(tokenize_question(question), value, extra)) {
    char weight[16];
    std::snprintf(weight, sizeof weight, "%g", static_cast<double>(w.weight));
    if (!out.empty()) out += ' ';
    out.append(w.text).append(":").append(weight);
  }
  return out;
}

TEST(ValueContext, WordsAroundAValue) {
  struct Case { std::string question; std::size_t value, extra; std::string words; };
  // The two nearest words before the value weigh 1 and the next four 0.8; the first word after it
  // weighs 1.5 and the next two 0.5. Words left out of the output, such as is, still take a
  // position. A comma, a semicolon, and, or another number in between cuts a word off.
  const std::vector<Case> cases = {
      {"the annual premium of 250 is paid", 4, 0, "premium:1 annual:0.8 paid:0.5"},
      {"P = 1000, t = 10", 6, 0, "t:1"},
      {"P = 1000, i = 0.05", 6, 0, ""},
      {"premium and 250 and more", 2, 0, ""},
      {"x 3 4", 2, 0, ""},
      {"250 premium", 0, 0, "premium:1.5"},
      {"death-benefit amount 5000", 2, 0, "amount:1 death:1 benefit:1"},
      {"a b c d e f g h 5 u v w x", 8, 0, "h:1 g:1 f:0.8 e:0.8 d:0.8 c:0.8 u:1.5 v:0.5 w:0.5"},
      {"rate 5 % annual", 1, 1, "rate:1 annual:1.5"},
      {"rate 5 percent annual", 1, 1, "rate:1 annual:1.5"},
      {"rate: 5; annual", 2, 0, "rate:1"},
  };
  for (const Case& c : cases) EXPECT_EQ(context(c.question, c.value, c.extra), c.words) << c.question;
}

TEST(ValueContext, SimilarityCountsEachWordOnceWithItsIdf) {
  const std::vector<ContextWord> ctx = {{"premium", 1.0f}, {"annual", 0.8f}, {"premium", 0.5f}, {"rare", 1.5f}};
  const IdfMap idf = {{"premium", 2.0f}, {"annual", 0.2f}};
  // premium counts once, at its first weight: 1.0 × 2.0 = 2.0. annual's idf of 0.2 enters as 0.5,
  // giving 0.4. rare has no idf and keeps 1.5. The sum is 3.9.
  EXPECT_FLOAT_EQ(context_similarity(ctx, {"premium", "annual", "rare"}, idf), 1.0f * 2.0f + 0.8f * 0.5f + 1.5f);
  EXPECT_FLOAT_EQ(context_similarity(ctx, {"rare"}, {}), 1.5f);
  EXPECT_EQ(context_similarity({}, {"rare"}, idf), 0.0f);
  EXPECT_EQ(context_similarity(ctx, {}, idf), 0.0f);
  EXPECT_EQ(count_common_words({"a", "b", "c"}, {"b", "c", "d"}), 2u);
  EXPECT_EQ(count_common_words({"a"}, {}), 0u);
}

std::string assignment(const ScoreMatrix& m, float margin) {
  const Assignment a = assign_values(m, margin);
  std::string out;
  for (const auto& [r, c] : a.pairs) out += std::to_string(r) + std::to_string(c) + " ";
  out += "rows";
  for (std::size_t r : a.open_rows) out += " " + std::to_string(r);
  out += " cols";
  for (std::size_t c : a.open_columns) out += " " + std::to_string(c);
  return out;
}

TEST(AssignValues, GreedyWithAMargin) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case { ScoreMatrix m; float margin; std::string result; };
  // The margin acts as a ratio between the best score and the runner-up: 3.0/2.1 ≈ 1.43 falls
  // short of 1.5 and leaves both open, while 3.0/1.9 ≈ 1.58 makes the pair. A tie or an all-zero
  // matrix pairs nothing, and a NaN score is passed over.
  const std::vector<Case> cases = {
      {{{3.0f, 2.1f}}, 1.5f, "rows 0 cols 0 1"},
      {{{3.0f, 1.9f}}, 1.5f, "00 rows cols 1"},
      {{{0.0f, 0.0f}, {0.0f, 0.0f}}, 1.5f, "rows 0 1 cols 0 1"},
      {{{2.0f, 0.0f}, {2.0f, 0.0f}}, 1.5f, "rows 0 1 cols 0 1"},
      {{{2.0f, 0.5f}, {0.5f, 2.0f}}, 1.5f, "00 11 rows cols"},
      {{{1.0f, 3.0f}, {0.0f, 2.0f}}, 1.25f, "01 rows 1 cols 0"},
      {{{nan, 1.0f}}, 1.5f, "01 rows cols 0"},
      {{}, 1.5f, "rows cols"},
      {{{}, {}}, 1.5f, "rows 0 1 cols"},
  };
  for (const Case& c : cases) EXPECT_EQ(assignment(c.m, c.margin), c.result);
}

}  // namespace
}  // namespace qv::ask
