#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/form_token_tests.hpp"
#include "ask/tokenize_question.hpp"

namespace qv::ask {
namespace {

Token first_token(const std::string& text) { return tokenize_question(text).front(); }

TEST(SymbolLikeWord, ShortWordsAndInnerCapitalsCompareExactly) {
  // "i" is a stop word, so it is compared by its lower-case text like any word.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"of", false},  {"i", false},        {"n", true},     {"PV", true},      {"mu", true},
      {"EPV", true},  {"VHM", true},      {"TVaR", true},  {"VaR", true},     {"Accumulated", false},
      {"elr", false}, {"xbar", false},    {"Premium", false}, {"ab\u03a3", true}, {"I", false}, {"x", true},
      {"5", false},   {"%", false},       {"[1, 2]", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(symbol_like_word(first_token(text)), expected) << text;
}

TEST(StripWhiteSpace, RemovesEveryWhiteSpaceCharacter) {
  EXPECT_EQ(strip_white_space("[1, 2,\t3]"), "[1,2,3]");
  EXPECT_EQ(strip_white_space("a\u00a0b\u3000c\nd\u2028e"), "abcde");
  EXPECT_EQ(strip_white_space(""), "");
}

TEST(SameTokenSequence, ComparesNumbersByValueAndOtherTokensByText) {
  const auto same = [](const std::string& a, const std::string& b) {
    return same_token_sequence(tokenize_question(a), tokenize_question(b));
  };
  EXPECT_TRUE(same("1000", "1000.0000001"));
  EXPECT_FALSE(same("1", "1.00001"));
  EXPECT_TRUE(same("0", "1e-310"));
  EXPECT_FALSE(same("1e400", "1e400"));  // infinite values are never the same
  EXPECT_TRUE(same("udd", "udd"));
  EXPECT_FALSE(same("udd", "UDD"));
  EXPECT_FALSE(same("5", "5%"));  // other lengths
  // A word and a symbol with equal raw texts are the same.
  Token word = first_token("x");
  Token symbol = word;
  symbol.kind = TokenKind::Symbol;
  EXPECT_TRUE(same_token_sequence(std::vector<Token>{word}, std::vector<Token>{symbol}));
}

}  // namespace
}  // namespace qv::ask
