/*
 * Checks tokenize_question both against whole token lines and field by field. The shape helper
 * prints each token as its kind letter and raw text, so one string per case compares the full cut.
 * The other tests read lower, value and space_before, the character and token caps, the handling
 * of broken byte sequences and the bounds on lists and open brackets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ask/tokenize_question.hpp"

namespace qv::ask {
namespace {

// Each token as kind letter and raw text: "W:P", "S:=", "N:1000", "L:(1, 2)".
std::string shape(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += ' ';
    // Indexes by the enum's numeric value, so the letters follow TokenKind's order as Word,
    // Number, List, Symbol; reordering the enum would mislabel every case.
    out += "WNLS"[static_cast<int>(t.kind)];
    out += ':';
    out += t.raw;
  }
  return out;
}

struct ShapeCase {
  std::string text;
  std::string tokens;
};

// A closed bracket group becomes one List token only when it has at least two comma-separated
// items, each a number or a nested group, so (5), (1, x) and (1,) stay symbols. A sign joins a
// number only at the start or after a symbol, which is why 2-3 and x-5 split. An exponent needs
// digits after e, so 1e+ and 5e end as separate words.
TEST(TokenizeQuestion, CutsTextsIntoWordsNumbersListsAndSymbols) {
  const std::vector<ShapeCase> cases = {
      {"P = 1000, i = 0.05, t = 10", "W:P S:= N:1000 S:, W:i S:= N:0.05 S:, W:t S:= N:10"},
      {"i \u2265 0.04", "W:i S:> S:= N:0.04"},
      {"i \u2264 0.04", "W:i S:< S:= N:0.04"},
      {"3 \u00d7 4", "N:3 S:* N:4"},
      {"3\u00b74", "N:3 S:* N:4"},
      {"3\u22c54", "N:3 S:* N:4"},
      {"\u22125", "N:-5"},
      {"a \u2013 b \u2014 c", "W:a S:- W:b S:- W:c"},
      {"\u201cquoted\u201d", "S:\" W:quoted S:\""},
      {"q = (0.1, 0.2,0.3)", "W:q S:= L:(0.1, 0.2, 0.3)"},
      {"(1,2.50,  3)", "L:(1, 2.50, 3)"},
      {"(5)", "S:( N:5 S:)"},
      {"(1, x)", "S:( N:1 S:, W:x S:)"},
      {"(1,)", "S:( N:1 S:, S:)"},
      {"(1-2, 3)", "S:( N:1 S:- N:2 S:, N:3 S:)"},
      {"((1,2))", "S:( L:(1, 2) S:)"},
      {"(5., .5)", "L:(5., .5)"},
      {"[1, [2, 3]]", "L:[1, [2, 3]]"},
      {"[1, 2", "S:[ N:1 S:, N:2"},
      {".5", "N:.5"},
      {"1.5e-3", "N:1.5e-3"},
      {"1e+", "N:1 W:e S:+"},
      {"3e2m", "N:3 W:e2m"},
      {"5e", "N:5 W:e"},
      {"5.", "N:5 S:."},
      {"5%", "N:5 S:%"},
      {"x = -5", "W:x S:= N:-5"},
      {"(-5", "S:( N:-5"},
      {"a,-1", "W:a S:, N:-1"},
      {"2-3", "N:2 S:- N:3"},
      {"x-5", "W:x S:- N:5"},
      {"+.5", "N:+.5"},
      {"x-ray don't n_x", "W:x-ray W:don't W:n_x"},
      {"don\u2019t", "W:don't"},
      {"5-year", "N:5 S:- W:year"},
      {"10kg", "N:10 W:kg"},
      {"a- b", "W:a S:- W:b"},
      {"x\u00b2 \u00bd \u2167", "W:x\u00b2 S:\u00bd W:\u2167"},
      {"\u00e9t\u00e9 \u03c3", "W:\u00e9t\u00e9 W:\u03c3"},
      {"", ""},
      {" \t\n ", ""},
  };
  for (const ShapeCase& c : cases) EXPECT_EQ(shape(tokenize_question(c.text)), c.tokens) << c.text;
}

TEST(TokenizeQuestion, KeepsLowerCaseValuesAndSpacing) {
  const std::vector<Token> t = tokenize_question("P = 1000, i = 0.05");
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0].lower, "p");
  EXPECT_EQ(t[0].raw, "P");
  EXPECT_TRUE(t[0].space_before);
  EXPECT_TRUE(t[1].space_before);
  EXPECT_FALSE(t[3].space_before);  // "," right after 1000
  EXPECT_EQ(t[2].value, 1000.0);
  EXPECT_EQ(t[6].value, 0.05);
  // Only number tokens carry a value; words and symbols hold NaN.
  EXPECT_TRUE(std::isnan(t[0].value));
  EXPECT_TRUE(std::isnan(t[1].value));

  // lower is a lowercase copy of raw in any script: 2E3 becomes 2e3 and the capital sigma its
  // small form, while value still reads the exponent as 2000.
  const std::vector<Token> e = tokenize_question("2E3 .5 1.5e-3 \u22125 \u03a3");
  EXPECT_EQ(e[0].lower, "2e3");
  EXPECT_EQ(e[0].value, 2000.0);
  EXPECT_EQ(e[1].value, 0.5);
  EXPECT_EQ(e[2].value, 0.0015);
  EXPECT_EQ(e[3].value, -5.0);
  EXPECT_EQ(e[4].lower, "\u03c3");

  const std::vector<Token> list = tokenize_question("(1,2)");
  EXPECT_EQ(list[0].kind, TokenKind::List);
  EXPECT_TRUE(std::isnan(list[0].value));
  const std::vector<Token> square = tokenize_question("[A, B]");
  EXPECT_EQ(square[0].raw, "[A, B]");
  EXPECT_EQ(square[0].lower, "[a, b]");
}

TEST(TokenizeQuestion, NumbersBeyondTheDoubleRange) {
  const std::vector<Token> t = tokenize_question("1e400 1e-400");
  // 1e400 overflows the double range to infinity and 1e-400 underflows to zero; neither is
  // refused.
  EXPECT_TRUE(std::isinf(t[0].value));
  EXPECT_EQ(t[1].value, 0.0);
}

TEST(TokenizeQuestion, ReadsAtMostTwoThousandCharactersAndFourHundredTokens) {
  std::string long_word(2500, 'a');
  const std::vector<Token> one = tokenize_question(long_word);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].raw.size(), 2000u);

  // Characters, not bytes: 2000 two-byte letters are all read.
  std::string accented;
  for (int i = 0; i < 2001; ++i) accented += "\u00e9";
  EXPECT_EQ(tokenize_question(accented)[0].raw.size(), 4000u);

  std::string many;
  for (int i = 0; i < 300; ++i) many += "a b ";
  // 300 repeats of "a b " give 600 words, which the 400-token cap cuts.
  EXPECT_EQ(tokenize_question(many).size(), 400u);

  // Each "≥" becomes two characters after the first 2000 are read.
  std::string signs;
  for (int i = 0; i < 2100; ++i) signs += "\u2265";
  EXPECT_EQ(tokenize_question(signs).size(), 400u);
}

TEST(TokenizeQuestion, InvalidUtf8ReadsAsReplacementCharacters) {
  const std::vector<Token> t = tokenize_question("ab\xff\xfe cd \xc3");
  // Each of the two invalid bytes gives a replacement symbol of its own, split off from ab, and
  // the lone byte at the end gives one more.
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].raw, "ab");
  EXPECT_EQ(t[1].raw, "\ufffd");
  EXPECT_EQ(t[2].raw, "\ufffd");
  EXPECT_EQ(t[3].raw, "cd");
  EXPECT_EQ(t[4].raw, "\ufffd");
}

TEST(TokenizeQuestion, LongListsAndUnclosedBracketsStayBounded) {
  std::string list = "(";
  for (int i = 0; i < 1999; ++i) list += "1,";
  list += "1)";
  // 2000 pieces but more than 2000 characters: the pre-pass cuts the text,
  // so no ")" is found and the "(" is a symbol.
  EXPECT_EQ(tokenize_question(list)[0].kind, TokenKind::Symbol);

  std::string short_list = "(";
  for (int i = 0; i < 900; ++i) short_list += "1,";
  short_list += "1)";
  // 901 pieces take 1 + 1800 + 2 = 1803 characters, inside the 2000 read, so the closing bracket
  // is found and the group is a List.
  EXPECT_EQ(tokenize_question(short_list)[0].kind, TokenKind::List);

  const std::vector<Token> open = tokenize_question(std::string(3000, '['));
  // The 3000 brackets are cut to 2000 characters; since none closes, each is a Symbol, and the
  // output stops at the 400-token cap.
  EXPECT_EQ(open.size(), 400u);
  EXPECT_EQ(open[0].kind, TokenKind::Symbol);
}

}  // namespace
}  // namespace qv::ask
