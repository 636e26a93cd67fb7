/*
 * Checks how sanitize_svg rewrites numeric attribute values. Coordinate attributes are clamped to
 * ±100000, values that read as infinite become 0, and absolute path data is clipped against a box;
 * relative commands, curves' other points, sizes like stroke-width and malformed numbers pass
 * through as written. short_decimal formats the clipped points, and clip_path_data and
 * sanitize_svg_numbers are also tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "compute/svg_sanitize.hpp"

namespace qv::desk {
namespace {

// Wraps one attribute in a path element so the expected output can be rebuilt from the same name.
std::string attribute(const std::string& name, const std::string& value) {
  return sanitize_svg("<path " + name + "=\"" + value + "\"/>");
}

TEST(SvgSanitize, AttributeValues) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"x", "250000", "100000"},
      {"width", "1e999", "0"},
      {"points", "10,20 -300000,5", "10,20 -100000,5"},
      {"height", "1.5e6", "100000"},
      {"y", "-2e5", "-100000"},
      {"r", "12abc", "12abc"},
      {"cx", "3.4.5", "3.4.5"},
      {"x1", "1-1e999", "1-0"},
      {"d", "M100,100 L200,200", "M100,100 L200,200"},
      {"d", "M0,0 L10000,0", "M0,0 L4520,0"},
      {"d", "M-5000,100 L100,100", "M-4000,100 L100,100"},
      {"d", "M100,100 200,5000 300,100", "M100,100 L186.53,4340 M213.47,4340 L300,100"},
      {"d", "M0,0 L10000,0 10000,100 0,100", "M0,0 L4520,0 M4520,100 L0,100"},
      {"d", "M5000,5000 L6000,6000", "M0,0"},
      {"d", "M0 0 C 1e9 2 3 4 5 6", "M0 0 C 100000 2 3 4 5 6"},
      {"d", "m0,0 l5000,0", "m0,0 l5000,0"},
      {"d", "M0,0\nL1e9,0", "M0,0\nL100000,0"},
      {"d", "   ", "   "},
      {"d", "", ""},
      {"stroke-width", "1e9", "1e9"},
      {"font-size", "250000", "250000"},
  };
  for (const auto& [name, in, out] : cases) {
    EXPECT_EQ(attribute(name, in), std::string("<path ") + name + "=\"" + out + "\"/>") << name << "=" << in;
  }
}

// Only an attribute name that follows a plain space is rewritten; a tab, a newline, no separator
// or no element leaves the text as it was.
TEST(SvgSanitize, OnlyAttributesAfterASpace) {
  EXPECT_EQ(sanitize_svg("<rect\tx=\"250000\"/>"), "<rect\tx=\"250000\"/>");
  EXPECT_EQ(sanitize_svg("<rect\nx=\"250000\"/>"), "<rect\nx=\"250000\"/>");
  EXPECT_EQ(sanitize_svg("<rect y=\"1\"x=\"250000\"/>"), "<rect y=\"1\"x=\"250000\"/>");
  EXPECT_EQ(sanitize_svg("x=\"250000\""), "x=\"250000\"");
  // A value without its closing quote ends the rewrite.
  EXPECT_EQ(sanitize_svg("<a x=\"250000\" y=\"250000"), "<a x=\"100000\" y=\"250000");
  EXPECT_EQ(sanitize_svg("<text>no attributes</text>"), "<text>no attributes</text>");
}

// Rounds to two places and drops trailing zeros, so 2.999 gives "3", while small negatives round
// to "-0".
TEST(SvgSanitize, ShortDecimal) {
  const std::pair<double, const char*> cases[] = {{12.5, "12.5"}, {100, "100"}, {3.14159, "3.14"}, {2.999, "3"},
                                                  {0.004, "0"},   {-0.001, "-0"}, {4520, "4520"},  {186.5306, "186.53"},
                                                  {-0.004, "-0"}};
  for (const auto& [d, text] : cases) EXPECT_EQ(short_decimal(d), text) << d;
}

// A path value that reads as infinite is clipped as 0, never written "nan"
// or "inf": the clipping arithmetic on an infinity gives NaN coordinates.
TEST(SvgSanitize, NonFinitePathValuesBecomeZero) {
  EXPECT_EQ(attribute("d", "M100,100 L1e999,100"), "<path d=\"M100,100 L0,100\"/>");
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Takes command letters with their coordinate lists directly; the infinity and the NaN both clip
  // as 0.
  std::string clipped = clip_path_data({{'M', {0, 0}}, {'L', {inf, 5000, nan, 10}}});
  EXPECT_EQ(clipped.find("nan"), std::string::npos) << clipped;
  EXPECT_EQ(clipped.find("inf"), std::string::npos) << clipped;
  EXPECT_EQ(clipped, "M0,0 L0,4340 L0,10");
}

TEST(SvgSanitize, NumbersOfOneValue) {
  // Each number in a list is clamped on its own: -1e6 and 1e+9 reach the bound, 1e5 stays as
  // written and "e5" is no number.
  EXPECT_EQ(sanitize_svg_numbers("1e5 -1e6 e5 1e+9"), "1e5 -100000 e5 100000");
  std::string out;
  svg_number("", out);
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace qv::desk
