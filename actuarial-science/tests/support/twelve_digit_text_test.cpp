/*
 * Checks that the twelve-digit layout gives the same number text as the JSON number writer.
 * texts_of sets the two texts side by side. The first test holds both to fixed expected strings.
 * The second compares them over random digit strings at every exponent from -11 to 33.
 */
#include "support/twelve_digit_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "json/json.hpp"

namespace qv::act {
namespace {

// The text laid out from twelve digits and an exponent, and the writer's own
// text of the double those digits name.
struct Texts {
  std::string laid_out, written;
};

// `exp` is the power of ten of the leading digit. The decimal text therefore puts the exponent at
// exp - 11: n = 162889462678 with exp = 3 gives "162889462678e-8", which is 1628.89462678.
Texts texts_of(std::uint64_t n, int exp, bool negative) {
  char digits[kTwelveDigitRoom];
  twelve_digits_of(n, digits);
  char room[kJsonNumberRoom];
  // The value finished_json_text returns is used as the length of the laid-out text in `room`.
  const std::string laid_out(room, finished_json_text(room, negative, digits, exp));
  const std::string decimal = (negative ? "-" : "") + std::to_string(n) + "e" + std::to_string(exp - 11);
  // The writer's side goes through strtod and json_number_text, so both texts must name the same
  // double.
  return {laid_out, json_number_text(std::strtod(decimal.c_str(), nullptr))};
}

TEST(TwelveDigitTextTest, LaysOutAsTheWriter) {
  struct Case {
    std::uint64_t n;
    int exp;
    bool negative;
    const char* want;
  } cases[] = {
      {162889462678, 3, false, "1628.89462678"},
      {162889462678, 3, true, "-1628.89462678"},
      {100000000000, 0, false, "1.0"},
      {100000000000, 11, false, "100000000000.0"},
      {999999999999, 11, false, "999999999999.0"},
      {100000000000, 12, false, "1000000000000.0"},
      {123456789012, 15, true, "-1234567890120000.0"},
      {123456789012, 16, false, "1.23456789012e+16"},
      {100000000000, 33, false, "1e+33"},
      {333333333333, -1, false, "0.333333333333"},
      {120000000000, -5, false, "0.000012"},
      {123456789012, -6, true, "-1.23456789012e-6"},
      {100000000000, -11, false, "1e-11"},
      {150000000000, 1, false, "15.0"},
      {150000000000, 0, false, "1.5"},
      {105000000000, 10, false, "10500000000.0"},
  };
  for (const auto& c : cases) {
    const Texts t = texts_of(c.n, c.exp, c.negative);
    EXPECT_EQ(t.laid_out, c.want) << c.n << "e" << c.exp;
    EXPECT_EQ(t.written, c.want) << c.n << "e" << c.exp;
  }
}

// Every exponent the finishing lays out, with digits of every length.
TEST(TwelveDigitTextTest, AgreesWithTheWriterOverTheExponents) {
  // A fixed seed keeps every run drawing the same numbers, so a failure can be reproduced.
  std::mt19937_64 rng(12);
  // Only twelve-digit values are drawn, so the leading digit is never zero.
  std::uniform_int_distribution<std::uint64_t> twelve(100000000000, 999999999999);
  int mismatches = 0;
  for (int exp = -11; exp <= 33; ++exp) {
    for (int k = 0; k < 400; ++k) {
      std::uint64_t n = twelve(rng);
      // Keep 1 to 12 significant digits: the rest zeros.
      std::uint64_t unit = 1;
      // The zero count is k % 12. For k = 5, unit is 100000, and n keeps its first 7 digits with
      // the last 5 set to zero.
      for (int zeros = k % 12; zeros > 0; --zeros) unit *= 10;
      n = n / unit * unit;
      const Texts t = texts_of(n, exp, k % 2 == 1);
      // Only the first five mismatches are reported, but all of them are counted.
      if (t.laid_out != t.written && ++mismatches <= 5)
        ADD_FAILURE() << n << "e" << exp << ": " << t.laid_out << ", written " << t.written;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace qv::act
