/*
 * Tests the readers that turn typed text into numbers, item lists, matrix rows and graph edges.
 * Most tests hold a table of input texts with the expected reading, loop over it, and stream the
 * input text into each failure message. Signs may be '-' or MINUS. In a number, commas may stand
 * only between full groups of three digits. The list and matrix readers split on white space,
 * commas and semicolons, and they drop blank items. The edge reader yields edge items, the
 * unreadable entry, or a pattern failure, and the last test runs it on four threads at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "coerce/edge_text.hpp"
#include "coerce/list_text.hpp"
#include "coerce/matrix_text.hpp"
#include "coerce/number_item_text.hpp"
#include "coerce/whole_number_text.hpp"

namespace qv {
namespace {

using Items = std::vector<std::string>;
using Rows = std::vector<Items>;

// Byte spellings are spliced into literals by adjacent-string concatenation, so MINUS "3" is one
// literal.
#define MINUS "\xE2\x88\x92"  // U+2212 MINUS SIGN
#define EN_DASH "\xE2\x80\x93"

// Each case checks both the value and the sign bit, because EXPECT_EQ holds -0.0 equal to 0.0, and
// "-0" must read as negative zero.
TEST(NumberItemText, MinusSignsAndThousandsGroups) {
  struct Case {
    const char* text;
    double value;
  };
  const Case read[] = {
      {MINUS "3", -3.0},   {"1,000.5", 1000.5}, {"1,000", 1000.0}, {"-12,345,678.25", -12345678.25},
      {" 1_000 ", 1000.0}, {MINUS "1e" MINUS "2", -0.01},          {"-0", -0.0},
      {"999,999e-3", 999.999}, {" 1,000 ", 1000.0},
      {"inf", std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : read) {
    auto v = parse_number_item_text(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
    EXPECT_EQ(std::signbit(*v), std::signbit(c.value)) << c.text;
  }
  // NaN is checked apart from the table because it never compares equal; a MINUS in front of "nan"
  // is still accepted.
  auto nan = parse_number_item_text(MINUS "nan");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
  // Refused here: empty text, a lone comma or sign, two signs, an inner space, a doubled
  // underscore, a dash byte sequence other than MINUS, and two decimal points.
  for (const char* text : {"", ",", MINUS, MINUS MINUS "1", "1 000", "1__0", "\xE2\x80\x92" "1", "1.2.3"})
    EXPECT_FALSE(parse_number_item_text(text).has_value()) << text;
  // A comma only between complete groups of three digits of the whole part:
  // a decimal comma is refused, never read as a thousands separator.
  for (const char* text : {"1,5", "5,", ",1,", ",5", "1,_0", "1_0,000", "1,000_000", "1,0000", "1234,567", "1,,000",
                           "1.000,5", "0.1,000", "1e1,000", "1,000,00", "1,000.5,000"})
    EXPECT_FALSE(parse_number_item_text(text).has_value()) << text;
}

// Accepted: one optional sign ('+', '-' or MINUS) with digits and separators, with spaces allowed
// around the text. Underscores may separate single digits ("1_2_3"), while commas need groups of
// three.
TEST(WholeNumberText, SignThenGroupedDigits) {
  for (const char* text : {"1,000", "-12_345", "+12", MINUS "12", " 12 ", "0", "123,456,789", "1_2_3", "12,345"})
    EXPECT_TRUE(is_whole_number_text(text)) << text;
  for (const char* text : {"1.0", "1e3", ",5", "_5", "-", "", " ", "1 2", "+-1", "--1", MINUS " 1", "\xD9\xA3", "12a"})
    EXPECT_FALSE(is_whole_number_text(text)) << text;
  // Separators out of place: the text is no whole-number text at all.
  for (const char* text : {"7,,0", "5,", "1_", "1__0", "1,5", "1,0000", "1234,567", "1_000,000", "1,00_0", "1,000,00"})
    EXPECT_FALSE(is_whole_number_text(text)) << text;
  // Every ',' and '_' is removed whatever its place, so text the checker refuses still strips to
  // "-1234"; the sign stays.
  EXPECT_EQ(strip_digit_separators("-1,2_3,,4__"), "-1234");
  EXPECT_EQ(strip_digit_separators(""), "");
}

TEST(SplitListText, SeparatorsBracketsAndBlanks) {
  struct Case {
    const char* text;
    Items items;
  };
  // One '[' and ']' pair is stripped only when the text both starts and ends with one, so "[" and
  // "[1, 2" keep their bracket. Empty items from ",," or ";;" vanish, and U+200B stays inside its
  // item.
  const Case cases[] = {
      {"[1, 2, 3]", {"1", "2", "3"}},
      {"1 2 3", {"1", "2", "3"}},
      {"1;2;3", {"1", "2", "3"}},
      {"1 ,, 2", {"1", "2"}},
      {"1;;2", {"1", "2"}},
      {"[ 1 2 ]", {"1", "2"}},
      {"[]", {}},
      {"", {}},
      {" \t\n ", {}},
      {"[", {"["}},
      {"]", {"]"}},
      {"[[1, 2]]", {"[1", "2]"}},
      {"[1, 2", {"[1", "2"}},
      {"1\xC2\xA0" "2\xE3\x80\x80" "3\xE2\x80\xA8" "4", {"1", "2", "3", "4"}},  // no-break, ideographic, line sep.
      {"1\xE2\x80\x8B" "2", {"1\xE2\x80\x8B" "2"}},  // U+200B is not white space
      {"\xC3\xA9,\xE2\x88\x92" "1", {"\xC3\xA9", MINUS "1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_list_text(c.text), c.items) << c.text;
}

// In the bracket form, only "]" then optional commas or blanks then "[" breaks rows, taking one
// bracket from each side. A ';' or a doubled comma there does not break rows, so "[[1, 2]; [3,
// 4]]" is one row. The plain form splits rows on ';' and drops blank rows.
TEST(MatrixText, BracketAndPlainForms) {
  const Rows two_by_two = {{"1", "2"}, {"3", "4"}};
  struct Case {
    const char* text;
    Rows rows;
  };
  // A row with blank text is dropped ("[[]]", "[], "), but one holding only a separator stays as
  // an empty row ("[[ , ]]"). Ragged rows ("1 2; 3") pass unchanged.
  const Case cases[] = {
      {"[[1, 2], [3, 4]]", two_by_two},
      {"[[1 2] [3 4]]", two_by_two},
      {"1 2; 3 4", two_by_two},
      {"[[1,2],[3,4]]", two_by_two},
      {"[[1 2], [3 4]]", two_by_two},
      {"[[1 2]\n ,\n [3 4]]", two_by_two},
      {"  [[1 2], [3 4]]]]  ", two_by_two},
      {"1 2;; 3 4", two_by_two},
      {"1 2; 3 4;", two_by_two},
      {"[[1, 2]; [3, 4]]", {{"1", "2]", "[3", "4"}}},
      {"[[1, 2],, [3, 4]]", {{"1", "2]", "[3", "4"}}},
      {"[1, 2], [3, 4]", {{"1", "2]", "[3", "4"}}},
      {"[[1 2]x[3 4]]", {{"1", "2]x[3", "4"}}},
      {"[[1 2], [], [3]]", {{"1", "2"}, {"3"}}},
      {"[[1]] [[2]]", {{"1]"}, {"[2"}}},  // one bracket on each side of a break is consumed
      {"1 2; 3", {{"1", "2"}, {"3"}}},
      {"[[]]", {}},
      {"", {}},
      {" ; ; ", {}},
      {"[[ , ]]", {{}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_matrix_text(c.text), c.rows) << c.text;
}

// Entries split on ';' or ','. Each entry is either two names joined by '-' or EN_DASH, or two
// blank-separated names, with an optional weight. The weight text is passed on unparsed: "1.2.3"
// is taken as a weight, "4e" is not. The blank form allows a dash inside a name ("A-B 4 5"), and
// an unreadable result carries the trimmed text of the entry that failed, e.g. "C" from "A-B 1;
// C\t".
TEST(EdgeText, DashAndBlankForms) {
  struct Case {
    const char* text;
    EdgeTextResult result;
  };
  const Case cases[] = {
      {"A-B 4; B-C 2", std::vector<EdgeTextItem>{{"A", "B", "4"}, {"B", "C", "2"}}},
      {"A B 4, B C 2", std::vector<EdgeTextItem>{{"A", "B", "4"}, {"B", "C", "2"}}},
      {"A" EN_DASH "B,B" EN_DASH "C", std::vector<EdgeTextItem>{{"A", "B"}, {"B", "C"}}},
      {" A - B ;\tC D ", std::vector<EdgeTextItem>{{"A", "B"}, {"C", "D"}}},
      {"A-B -3", std::vector<EdgeTextItem>{{"A", "B", "-3"}}},
      {"A-B " MINUS "3", std::vector<EdgeTextItem>{{"A", "B", MINUS "3"}}},
      {"A-B +2.5e-3", std::vector<EdgeTextItem>{{"A", "B", "+2.5e-3"}}},
      {"A-B 1.2.3", std::vector<EdgeTextItem>{{"A", "B", "1.2.3"}}},
      {"A-B 4 5", std::vector<EdgeTextItem>{{"A-B", "4", "5"}}},
      {"A_1 B.2", std::vector<EdgeTextItem>{{"A_1", "B.2"}}},
      {"Z\xC3\xBCrich Bern 3", std::vector<EdgeTextItem>{{"Z\xC3\xBCrich", "Bern", "3"}}},
      {"A\xC2\xA0" "B\xE3\x80\x80" "7", std::vector<EdgeTextItem>{{"A", "B", "7"}}},
      {";;", std::vector<EdgeTextItem>{}},
      {"", std::vector<EdgeTextItem>{}},
      {"A-B;", std::vector<EdgeTextItem>{{"A", "B"}}},
      {"A-B-C", EdgeTextUnreadable{"A-B-C"}},
      {"A B C", EdgeTextUnreadable{"A B C"}},
      {"A", EdgeTextUnreadable{"A"}},
      {"A-B 4e", std::vector<EdgeTextItem>{{"A-B", "4e"}}},  // no weight: the blank form's two names
      {"A-B 4 x", EdgeTextUnreadable{"A-B 4 x"}},
      {"A-B 1;  C\t", EdgeTextUnreadable{"C"}},
      {"A-B 1, 5", EdgeTextUnreadable{"5"}},
      {"A-B \xFF", EdgeTextPatternFailure{}},  // the pattern layer refuses text that is not UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(read_edge_text(c.text), c.result) << c.text;
}

// The patterns are compiled once per thread; each thread reads with its own.
TEST(EdgeText, ReadsOnSeveralThreads) {
  std::vector<std::thread> threads;
  std::vector<int> ok(4, 0);
  // Each thread counts into its own slot ok[t], so no two threads write the same element. All
  // threads are joined before the counts are compared.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&ok, t] {
      for (int i = 0; i < 50; ++i)
        if (read_edge_text("A-B 4; B-C 2") == EdgeTextResult(std::vector<EdgeTextItem>{{"A", "B", "4"}, {"B", "C", "2"}}))
          ++ok[t];
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(ok, std::vector<int>(4, 50));
}

}  // namespace
}  // namespace qv
