#include <gtest/gtest.h>

#include "text/ascii_case.hpp"

namespace qv {
namespace {

struct AsciiFoldCase {
  const char* text;
  const char* lower;
};

TEST(AsciiCase, OnlyAsciiCapitalsFold) {
  const AsciiFoldCase cases[] = {
      {"", ""},
      {"INF", "inf"},
      {"NaN", "nan"},
      {"azAZ@[`{09_", "azaz@[`{09_"},  // the neighbours of the letters stay
      {"\xC3\x84pfel", "\xC3\x84pfel"},  // "Ä" is not ASCII and stays
      {"\xC4\xB0I", "\xC4\xB0i"},         // dotted capital I stays; I folds to i
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_ascii_lower(c.text), c.lower) << c.text;
    EXPECT_TRUE(equals_ascii_folded(c.text, c.lower)) << c.text;
  }
}

TEST(AsciiCase, FoldedComparison) {
  struct Compare {
    const char* text;
    const char* word;
    bool equal;
  };
  const Compare cases[] = {
      {"True", "true", true},       {"TRUE", "true", true},   {"true", "true", true},
      {"truE ", "true", false},     {"tru", "true", false},   {"true", "TRUE", false},  // the word is lower case
      {"Infinity", "inf", false},   {"", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(equals_ascii_folded(c.text, c.word), c.equal) << c.text << " / " << c.word;
}

}  // namespace
}  // namespace qv
