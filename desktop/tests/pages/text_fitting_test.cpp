// Texts fitted to a width: lines that break only where a reader expects,
// and one-line labels shortened with "…". Every character is one unit wide
// here, so the widths are counts of characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/line_breaks.hpp"
#include "pages/shortened_text.hpp"

namespace qv::app {
namespace {

float characters(std::string_view text) {
  float n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) n += 1;
  return n;
}

std::vector<std::string> lines_of(std::string_view text, float width) {
  std::vector<std::string> out;
  for (std::string_view line : break_lines(text, width, characters)) out.emplace_back(line);
  return out;
}

struct BreakCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(LineBreaks, BreakOnlyAtBlanksThatTieNothing) {
  const BreakCase cases[] = {
      // a full stop or a comma inside a number is no place to break
      {"The level p = 0.95 is too high", 12, {"The level", "p = 0.95 is", "too high"}},
      {"ultimate = [170, 181.3, 200.8]", 18, {"ultimate = [170,", "181.3, 200.8]"}},
      {"sigma = 200.0. The mean is 200.8)", 14, {"sigma = 200.0.", "The mean is", "200.8)"}},
      {"q=[0.1, 0.2]", 8, {"q=[0.1,", "0.2]"}},
      {"0 \u2264 p \u2264 1 holds", 9, {"0 \u2264 p \u2264 1", "holds"}},
      // the blanks at a break go; blanks inside a line stay; "\n" breaks
      {"aa   bb", 3, {"aa", "bb"}},
      {"one  two\nthree", 100, {"one  two", "three"}},
      {" = ", 10, {" = "}},
      {"  lead and trail  ", 10, {"  lead and", "trail  "}},
      {"", 10, {""}},
      // only what cannot fit a line by itself is cut elsewhere: tied words
      // at their blanks, a word between its characters
      {"rate = 0.05", 6, {"rate =", "0.05"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      // a list written without blanks is cut after its commas first
      {"[0.125,0.25,0.5]", 8, {"[0.125,", "0.25,", "0.5]"}},
      {"[0.125,0.25,0.5]", 13, {"[0.125,0.25,", "0.5]"}},
      {"x [1,2,3,4,5,6,7,8,9,10] y", 9, {"x", "[1,2,3,4,", "5,6,7,8,", "9,10] y"}},
      {"1234567,89", 4, {"1234", "567,", "89"}},
      {",,,,,", 2, {",,", ",,", ","}},
      {"\u00e9\u00e9\u00e9", 2, {"\u00e9\u00e9", "\u00e9"}},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text;
}

TEST(LineBreaks, WrappedTextJoinsTheLines) {
  EXPECT_EQ(wrap_text("p = 0.95 and t = 10", 9, characters), "p = 0.95\nand\nt = 10");
  EXPECT_EQ(wrap_text("short", 9, characters), "short");
}

struct ShortenCase {
  const char* text;
  float width;
  const char* shown;
};

TEST(ShortenedText, CutWithAnEllipsisOnlyWhenTooWide) {
  const ShortenCase cases[] = {
      {"Present value", 13, "Present value"},
      {"Accumulated value of an annuity", 12, "Accumulated\u2026"},
      {"ab cd", 4, "ab\u2026"},  // no blank before the "…"
      {"\u00e9\u00e9\u00e9\u00e9\u00e9", 3, "\u00e9\u00e9\u2026"},
      {"anything", 0.5f, "\u2026"},
      {"", 0, ""},
  };
  for (const ShortenCase& c : cases) EXPECT_EQ(shorten_to_width(c.text, c.width, characters), c.shown) << c.text;
}

}  // namespace
}  // namespace qv::app
