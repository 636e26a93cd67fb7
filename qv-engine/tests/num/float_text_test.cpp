/*
 * Tests parse_float_text, which turns a number text into an optional double. It trims surrounding
 * Unicode spaces, allows underscores between digits, accepts inf, infinity and nan words in any
 * case with a sign, and rounds correctly however many digits are given. Values past the double
 * range give a signed infinity or zero, and anything outside this grammar gives an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "num/float_text.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

struct ReadCase {
  const char* text;
  double value;
};

// "1_0e1_0" is 10e10 = 1e11, so underscores are allowed in the exponent too.
TEST(ParseFloatText, ReadsNumbers) {
  const ReadCase cases[] = {
      {"1_000.5", 1000.5},
      {"5.", 5.0},
      {".5", 0.5},
      {"5.5", 5.5},
      {"  -2.5e3\t", -2500.0},
      {"+7", 7.0},
      {"1E-2", 0.01},
      {"1e+2", 100.0},
      {"1_0e1_0", 1e11},
      {"0.1", 0.1},
      {"00012", 12.0},
      {"\xC2\xA0" "3\xE2\x80\x83", 3.0},  // no-break space and em space around
      {"\xE3\x80\x80" "4\xE2\x80\xA8", 4.0},  // ideographic space, line separator
      {"2.4703282292062328e-324", 5e-324},  // just above half the smallest subnormal
      {"1.7976931348623158e308", 1.7976931348623157e308},
      // Correctly rounded, even far beyond 17 digits.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993.000000000000000000000001", 9007199254740994.0},
  };
  // ASSERT stops a case before the empty optional would be dereferenced.
  for (const auto& c : cases) {
    auto v = parse_float_text(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

// The smallest subnormal is 5e-324, and half of it is about 2.4703282292062327e-324. "2e-324" lies
// below that half, so it rounds to zero.
TEST(ParseFloatText, OutOfRangeGivesInfinityOrZero) {
  const ReadCase cases[] = {
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e99999999999999999999999999", kInf},
      {"0.00000000000000000001e330", kInf},  // 1e310
      {"1.7976931348623159e308", kInf},  // above the halfway point to 2^1024
      {"1e-400", 0.0},
      {"2e-324", 0.0},
      {"2.4703282292062327e-324", 0.0},
      {"123456e-99999999999999999999", 0.0},
      {"100000000000000000000000e-350", 0.0},  // 1e-327
  };
  for (const auto& c : cases) {
    auto v = parse_float_text(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // -0.0 == 0.0, so EXPECT_EQ cannot see the sign; signbit checks that the minus survives
  // underflow.
  auto tiny_negative = parse_float_text("-1e-400");
  ASSERT_TRUE(tiny_negative.has_value());
  EXPECT_EQ(*tiny_negative, 0.0);
  EXPECT_TRUE(std::signbit(*tiny_negative));
}

TEST(ParseFloatText, WordsAndSigns) {
  const ReadCase cases[] = {
      {"-Infinity", -kInf}, {"+inf", kInf}, {"INF", kInf}, {" infinity ", kInf}, {"-iNf", -kInf},
  };
  for (const auto& c : cases) {
    auto v = parse_float_text(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // A NaN reads with a clear sign bit whatever sign is written.
  for (const char* text : {"nAn", "-nan", "+NAN", " nan\n"}) {
    auto v = parse_float_text(text);
    ASSERT_TRUE(v.has_value()) << text;
    EXPECT_TRUE(std::isnan(*v)) << text;
    EXPECT_FALSE(std::signbit(*v)) << text;
  }
  auto negative_zero = parse_float_text("-0");
  ASSERT_TRUE(negative_zero.has_value());
  EXPECT_EQ(*negative_zero, 0.0);
  EXPECT_TRUE(std::signbit(*negative_zero));
}

TEST(ParseFloatText, RefusesWhatFloatRefuses) {
  // Underscores are refused at either end and next to a point, an exponent or another underscore.
  // Only Unicode White_Space is trimmed, and only ASCII digits and ASCII signs are read.
  const char* refused[] = {
      "1__0", "_1", "1_", "1e_5", "1_.5", "1._5", "_", "",  " ", "\t\n", ".",   "e5",  "+-5", "-+5",
      "0x10", "1 000", "1e", "1e+", "1.2.3", "1+5", "+", "-", "in_f", "i nf", "nan_", "infinit",
      "1,5", "\xD9\xA3",  // ARABIC-INDIC DIGIT THREE
      ("\xE2\x88\x92" "5"),  // U+2212 MINUS SIGN
      "1\xE2\x80\x8B",     // U+200B is not White_Space
      "++1", "E5", ".e1", "1e5.0", "1.5e", "-.", "infinity5",
  };
  for (const char* text : refused) EXPECT_FALSE(parse_float_text(text).has_value()) << '"' << text << '"';
}

TEST(ParseFloatText, VeryLongDigitTexts) {
  // A 1 followed by 100000 zeros overflows to infinity. One after 100000 zeros past the point
  // underflows to zero. 5000 threes must round to exactly the double that 1.0 / 3.0 gives.
  const std::string ones = "1" + std::string(100000, '0');
  auto big = parse_float_text(ones);
  ASSERT_TRUE(big.has_value());
  EXPECT_EQ(*big, kInf);
  auto small = parse_float_text("0." + std::string(100000, '0') + "1");
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(*small, 0.0);
  auto third = parse_float_text("0." + std::string(5000, '3'));
  ASSERT_TRUE(third.has_value());
  EXPECT_EQ(*third, 1.0 / 3.0);
}

}  // namespace
}  // namespace qv
