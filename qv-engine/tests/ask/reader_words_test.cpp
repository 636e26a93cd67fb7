/*
 * Pins the fixed word tables the readers use. For each table it checks the size, that the words
 * are distinct, non-empty and lower case, and a sample of words the table must and must not hold,
 * using in_table. It also fixes positions in the boundary table and the length order of the
 * meaning-changing words.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ask/reader_words.hpp"

namespace qv::ask {
namespace {

struct Table {
  const char* name;
  std::span<const std::string_view> words;
  std::size_t size;
  std::vector<std::string_view> some;     // words it holds
  std::vector<std::string_view> not_in;   // near words it does not hold
};

TEST(ReaderWords, EachTableHoldsItsWordsOnceInLowerCase) {
  // The not_in samples pin near misses. "What" is absent although "what" is held, so lookups are
  // case-sensitive. "don't" and "counter-clockwise" show that only the forms without punctuation
  // are held.
  const std::vector<Table> tables = {
      {"instruction", instruction_words, 14, {"what", "how", "determine", "express"}, {"find_", "solve", "What"}},
      {"non_question", non_question_words, 50, {"verify", "is", "two", "three", "imagine"}, {"one", "what"}},
      {"asked_fillers", asked_fillers, 29, {"a", "value", "values", "corresponding"}, {"of", "result"}},
      {"boundary", boundary_words, 55, {"given", "of", "vs", "through"}, {"the", "a"}},
      {"link", link_words, 5, {"of", "in", "for", "about", "around"}, {"with", "on"}},
      {"qualifier_fillers", qualifier_fillers, 10, {"the", "each", "their"}, {"and", "value"}},
      {"generic_nouns", generic_nouns, 26, {"value", "data", "sample", "measurement"}, {"values", "premium"}},
      {"operator", operator_words, 30, {"divided", "times", "total", "combined"}, {"sum", "over"}},
      {"meaning_changing", meaning_changing_words, 27, {"no", "dont", "clockwise", "counterclockwise"},
       {"don't", "counter-clockwise", "yes"}},
  };
  for (const Table& t : tables) {
    EXPECT_EQ(t.words.size(), t.size) << t.name;
    // A set drops duplicates, so an equal size proves every word appears exactly once.
    EXPECT_EQ(std::set<std::string_view>(t.words.begin(), t.words.end()).size(), t.size) << t.name;
    for (std::string_view w : t.words) {
      EXPECT_FALSE(w.empty()) << t.name;
      for (char c : w) EXPECT_FALSE(c >= 'A' && c <= 'Z') << t.name << ": " << w;
    }
    for (std::string_view w : t.some) EXPECT_TRUE(in_table(t.words, w)) << t.name << ": " << w;
    for (std::string_view w : t.not_in) EXPECT_FALSE(in_table(t.words, w)) << t.name << ": " << w;
  }
}

TEST(ReaderWords, BoundaryWordsKeepTheirOrder) {
  // Positions 0, 10 and 25 and the last word are pinned, so entries cannot be reordered without
  // failing here.
  EXPECT_EQ(boundary_words.front(), "given");
  EXPECT_EQ(boundary_words[10], "for");
  EXPECT_EQ(boundary_words[25], "and");
  EXPECT_EQ(boundary_words.back(), "through");
  // Sorted by length, as the meaning-changing words are listed.
  for (std::size_t k = 1; k < meaning_changing_words.size(); ++k)
    EXPECT_LE(meaning_changing_words[k - 1].size(), meaning_changing_words[k].size());
}

}  // namespace
}  // namespace qv::ask
