/*
 * Checks the layer that cuts texts into index words: the fixed stop-word table, the normalizer for
 * plurals and Greek letters, index_words, and the memoized model-text versions, which must always
 * agree with the direct cuts. Each case compares an exact vector or value, so the expected results
 * also fix word order and duplicates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/index_words.hpp"
#include "ask/model_text_words.hpp"
#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"

namespace qv::ask {
namespace {

using Words = std::vector<std::string>;

// The size and a few positions are pinned, so adding, removing or reordering a stop word fails
// this test. Both "whats" and "what's" are in the table.
TEST(StopWords, AreTheHundredAndTenWordsInTableOrder) {
  ASSERT_EQ(stop_words.size(), 110u);
  EXPECT_EQ(stop_words.front(), "a");
  EXPECT_EQ(stop_words[31], "find");
  EXPECT_EQ(stop_words[101], "whats");
  EXPECT_EQ(stop_words[102], "what's");
  EXPECT_EQ(stop_words.back(), "answer");
  for (std::string_view w : stop_words) EXPECT_TRUE(is_stop_word(w)) << w;
  EXPECT_FALSE(is_stop_word("The"));  // exact bytes, no case folding
  EXPECT_FALSE(is_stop_word("values"));
  EXPECT_FALSE(is_stop_word(""));
}

// The cases show the rules. A final "ies" becomes "y" in annuities and series. A final "s" is
// dropped except after "ss", "us" or "is", or when the word has three characters or fewer. A lone
// lower-case Greek letter, or the micro sign, becomes its name, while a capital sigma and a
// doubled sigma stay as they are.
TEST(NormalizeWord, TakesOffPluralsAndNamesGreekLetters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"times", "times"},     {"annuities", "annuity"}, {"series", "sery"},  {"rates", "rate"},
      {"ties", "tie"},        {"loss", "loss"},         {"bonus", "bonus"},  {"basis", "basis"},
      {"axis", "axis"},       {"lives", "live"},        {"its", "its"},      {"", ""},
      {"\u03c3", "sigma"},    {"\u03bc", "mu"},         {"\u00b5", "mu"},    {"\u03bb", "lambda"},
      {"\u03b1", "alpha"},    {"\u03b2", "beta"},       {"\u03c1", "rho"},   {"\u03b8", "theta"},
      {"\u03c9", "omega"},    {"\u03b4", "delta"},      {"\u0394", "delta"}, {"\u03c0", "pi"},
      {"\u03a3", "\u03a3"},   {"\u03c3\u03c3", "\u03c3\u03c3"},
      // Characters, not bytes, decide the length: four Greek letters and an "s".
      {"\u03b1\u03b2\u03b3s", "\u03b1\u03b2\u03b3"}, {"\u03b1\u03b2s", "\u03b1\u03b2s"},
  };
  for (const auto& [word, normal] : cases) EXPECT_EQ(normalize_word(word), normal) << word;
}

// Stop words and numbers are dropped and plurals normalized. A hyphenated word comes first whole,
// then its parts. Apostrophes are removed, and duplicates stay. A capital sigma yields "sigma"
// here although normalize_word keeps it, so the word is folded to lower case before it is
// normalized.
TEST(IndexWords, KeepsTheMeaningfulWordsOfAText) {
  EXPECT_EQ(index_words("Find the accumulated value of 1000 at 5% for 10 years"), (Words{"accumulated", "year"}));
  EXPECT_EQ(index_words("annuities-due"), (Words{"annuities-due", "annuity", "due"}));
  EXPECT_EQ(index_words("present-values"), (Words{"present-value", "present", "value"}));
  EXPECT_EQ(index_words("values"), Words{});
  EXPECT_EQ(index_words("Don't"), Words{"dont"});
  EXPECT_EQ(index_words("What's this"), Words{});
  EXPECT_EQ(index_words("\u03bc and \u03c3"), (Words{"mu", "sigma"}));
  EXPECT_EQ(index_words("\u03a3"), Words{"sigma"});
  EXPECT_EQ(index_words("rate rate"), (Words{"rate", "rate"}));
  EXPECT_EQ(index_words("the-of"), Words{"the-of"});
  EXPECT_EQ(index_words("x-ray"), (Words{"x-ray", "x", "ray"}));
  EXPECT_EQ(index_words(""), Words{});
}

// The memo of the model's texts is keyed by their content: a text changed in
// place (a model reloaded into the same objects) is cut again, and every form
// equals the direct cut.
TEST(ModelTextWords, AreTheDirectCutsOfTheCurrentText) {
  // The same string object holds a different text in the second round. A memo keyed by the object
  // instead of its content would hand back the first text's words there.
  std::string text = "net single premiums of annuities-due";
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(model_text_words(text), index_words(text));
    EXPECT_EQ(model_text_word_set(text), index_word_set(text));
    EXPECT_EQ(model_text_distinctive_words(text), distinctive_words(text));
    EXPECT_EQ(model_text_tokens(text).size(), tokenize_question(text).size());
    text = "the accumulated value";
  }
  EXPECT_EQ(model_text_words(text), (Words{"accumulated"}));
  // Called between questions, and with so few entries it keeps the memo. The lookup after it must
  // still equal the direct cut.
  start_model_text_question();  // far below the limit: the memo stays
  EXPECT_EQ(model_text_words("net single premiums of annuities-due"),
            index_words("net single premiums of annuities-due"));
}

}  // namespace
}  // namespace qv::ask
