#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "num/decimal_double.hpp"
#include "num/float_constants.hpp"
#include "num/float_text.hpp"
#include "test_support/decimal_comma_locale.hpp"

namespace qv {
namespace {

struct DecimalDoubleCase {
  const char* text;
  double value;
};

// Every text that reads is read as strtod reads it in the C locale, to the
// last bit, the sign of zero included.
TEST(ReadDecimalDouble, ReadsAsStrtodDoesInTheCLocale) {
  const DecimalDoubleCase cases[] = {
      {"0", 0.0},
      {"-0", -0.0},
      {"-0.0e5", -0.0},
      {"+7", 7.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"1.e5", 1e5},
      {"1E-2", 0.01},
      {"1e+2", 100.0},
      {"0.05", 0.05},
      {"00012", 12.0},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992.0},  // a tie, to even
      {"9007199254740993.000000000000000000000001", 9007199254740994.0},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1e-310", 1e-310},  // subnormal
      {"2.4703282292062328e-324", 5e-324},
      // Beyond the double range: an infinity or a zero of the text's sign.
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1.7976931348623159e308", kInf},
      {"0.00000000000000000001e330", kInf},
      {"1e99999999999999999999999999", kInf},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"2.4703282292062327e-324", 0.0},
      {"100000000000000000000000e-350", 0.0},
  };
  for (const auto& c : cases) {
    const std::optional<double> v = read_decimal_double(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
    EXPECT_EQ(std::signbit(*v), std::signbit(c.value)) << c.text;
    char* end = nullptr;
    const double oracle = std::strtod(c.text, &end);
    EXPECT_EQ(end, c.text + std::strlen(c.text)) << c.text;
    EXPECT_EQ(std::memcmp(&oracle, &*v, sizeof oracle), 0) << c.text;
  }
}

TEST(ReadDecimalDouble, OnlyTheDecimalGrammar) {
  // strtod takes the blanks, hexadecimal and word forms here, and a number
  // at the start of any text; the reader takes a whole decimal text only.
  const char* const refused[] = {
      "",       "+",    "-",      ".",    "e5",    ".e5",  "1e",     "1e+",     "1.2.3", "+-5",     "--5",
      " 1",     "1 ",   "\t1",    "0x10", "0x1p3", "inf",  "-inf",   "Infinity", "nan",  "NAN(1)",  "1,5",
      "1_000",  "5e3x", "1/2",    "5 m",  "\xD9\xA3",
  };
  for (const char* t : refused) EXPECT_FALSE(read_decimal_double(t).has_value()) << '"' << t << '"';
}

using DecimalDoubleUnderDecimalComma = test_support::DecimalCommaLocale;

TEST_F(DecimalDoubleUnderDecimalComma, PointStillReads) {
  EXPECT_EQ(std::strtod("0.05", nullptr), 0.0);  // what the locale does to strtod
  EXPECT_EQ(read_decimal_double("0.05"), 0.05);
  EXPECT_EQ(read_decimal_double("-1.5e-3"), -0.0015);
  EXPECT_FALSE(read_decimal_double("0,05").has_value());
  EXPECT_EQ(parse_float_text(" 0.05 "), 0.05);
}

}  // namespace
}  // namespace qv
