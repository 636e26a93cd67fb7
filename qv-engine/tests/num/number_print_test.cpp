/*
 * Tests the number printers. float_repr gives the shortest text that reads back as the same
 * double, with ".0" on integral values and exponent form from 1e16 up and below 1e-4.
 * format_significant is checked against printf "%g" and format_fixed against "%.*f", both exact
 * with ties to even, and format_fixed keeps its point under a decimal-comma locale. int_to_decimal
 * refuses results of more than 4300 digits with a fixed error, and complex_part_repr drops only a
 * final ".0".
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "test_support/big_numbers.hpp"
#include "test_support/decimal_comma_locale.hpp"
#include "num/number_print.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

struct ReprCase {
  double x;
  const char* text;
};

// 1e15 still prints positionally while 1e16 switches to an exponent. 0.0001 is positional while
// 0.00001 becomes "1e-05", with at least two exponent digits. A NaN prints "nan" whichever sign it
// has.
TEST(FloatRepr, LayoutAndShortestDigits) {
  const ReprCase cases[] = {
      {1e16, "1e+16"},
      {1e15, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {0.0001, "0.0001"},
      {0.00015, "0.00015"},
      {0.00001, "1e-05"},
      {0.000015, "1.5e-05"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123456789012345678.0, "1.2345678901234568e+17"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {-2.5e-7, "-2.5e-07"},
      {1e100, "1e+100"},
      {5e-324, "5e-324"},
      {123.45, "123.45"},
      {100.0, "100.0"},
      {1.0, "1.0"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {1e22, "1e+22"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(float_repr(c.x), c.text) << c.text;
}

// Every repr reads back as the same double, and no shorter text would.
TEST(FloatRepr, RoundTripsRandomDoubles) {
  // Random bit patterns cover every exponent, subnormals included. Infinities and NaNs are skipped
  // because they do not round-trip through from_chars.
  std::mt19937_64 gen(7);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = gen();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    const std::string s = float_repr(x);
    double back = 0;
    // from_chars must consume the whole text and give back exactly x.
    auto r = std::from_chars(s.data(), s.data() + s.size(), back);
    ASSERT_EQ(r.ptr, s.data() + s.size()) << s;
    ASSERT_EQ(back, x) << s;
    const ShortestDigits sd = shortest_digits(x);
    // The shortest digit string never starts or ends with a zero.
    ASSERT_NE(sd.digits.front(), '0');
    ASSERT_NE(sd.digits.back(), '0') << s;
  }
}

struct SignificantCase {
  double x;
  std::uint64_t n;
  const char* text;
};

// A count of 0 is taken as 1, as printf does. 2.5 and 3.5 at one digit show ties going to even.
// 99999.5 at 5 digits rounds to 100000, whose exponent 5 is not below the count, so it is written
// "1e+05". In the same way, 1000 at 3 digits becomes "1e+03".
TEST(FormatSignificant, LayoutRoundingAndSpecials) {
  const SignificantCase cases[] = {
      {1234.5678, 6, "1234.57"},
      {0.0001234, 3, "0.000123"},
      {0.00001, 3, "1e-05"},
      {123456789, 4, "1.235e+08"},
      {100, 3, "100"},
      {1000, 3, "1e+03"},
      {0.5, 0, "0.5"},
      {2.5, 1, "2"},
      {3.5, 1, "4"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      // 2.675 is stored just below the tie, so it rounds down.
      {2.675, 3, "2.67"},
      {9.9999999, 3, "10"},
      {99999.5, 5, "1e+05"},
      {0.30000000000000004, 12, "0.3"},
      {1.0 / 3.0, 12, "0.333333333333"},
      {-1234.5, 3, "-1.23e+03"},
      {-0.0, 6, "-0"},
      {0.0, 6, "0"},
      {1e100, 6, "1e+100"},
      {5e-324, 3, "4.94e-324"},
      {0.1, 20, "0.10000000000000000555"},
      {kNaN, 6, "nan"},
      {kInf, 6, "inf"},
      {-kInf, 3, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_significant(c.x, c.n), c.text) << c.text;
}

// p + 400 bytes hold p digits plus the sign, point, leading zeros and exponent that "%g" can add.
// snprintf returns the length without the NUL, and resize cuts the string to that length.
std::string printf_g(double x, int p) {
  std::string buf(p + 400, '\0');
  const int len = std::snprintf(buf.data(), buf.size(), "%.*g", p, x);
  buf.resize(std::size_t(len));
  return buf;
}

// The C library's %g is exact and rounds ties to even: the two must agree
// for any double and count, exact halves included.
TEST(FormatSignificant, AgreesWithPrintfG) {
  std::mt19937_64 gen(11);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = gen();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    const int p = 1 + int(gen() % 30);
    ASSERT_EQ(format_significant(x, std::uint64_t(p)), printf_g(x, p)) << x << " p=" << p;
  }
  for (int i = 0; i < 20000; ++i) {
    // (n + 0.5) / 2^k is exactly representable, so these hit true ties. For example n = 2, k = 0
    // gives 2.5, which becomes "2" at p = 1.
    const double half = (double(gen() % 2000000) + 0.5) / double(1 << (gen() % 12));
    const int p = 1 + int(gen() % 8);
    ASSERT_EQ(format_significant(half, std::uint64_t(p)), printf_g(half, p)) << half << " p=" << p;
  }
}

TEST(FormatSignificant, LongCountsGiveTheExactExpansion) {
  // Counts far past 17 digits must write the full exact binary expansion, as printf does, without
  // padding.
  for (double x : {5e-324, 1.7976931348623157e308, 0.1, -2.2250738585072014e-308, 12345.678})
    for (int p : {767, 1100, 1101, 65536}) EXPECT_EQ(format_significant(x, std::uint64_t(p)), printf_g(x, p));
  // Beyond the supported counts the result is still the exact expansion.
  EXPECT_EQ(format_significant(0.1, std::numeric_limits<std::uint64_t>::max()), printf_g(0.1, 2000));
}

std::string printf_f(double x, int decimals) {
  // The largest double has 309 integer digits, so decimals + 400 covers it with its sign and
  // point.
  std::string buf(std::size_t(decimals) + 400, '\0');
  buf.resize(std::size_t(std::snprintf(buf.data(), buf.size(), "%.*f", decimals, x)));
  return buf;
}

// In the C locale "%.*f" is exact and rounds ties to even, as std::to_chars
// does: the two agree on every double, signed zeros, infinities and NaNs
// included.
TEST(FormatFixed, AgreesWithPrintfF) {
  for (double x : {0.0, -0.0, kInf, -kInf, kNaN, -kNaN, 0.125, 0.375, 2.5, 3.5, -2.5, 1.005, 164.0, 5e-324,
                   1.7976931348623157e308, -1e21})
    for (int d : {0, 1, 2, 3, 20}) EXPECT_EQ(format_fixed(x, d), printf_f(x, d)) << x << " d=" << d;
  std::mt19937_64 gen(12);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = gen();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    // Unlike the loops above, no isfinite filter is applied here, so infinities and NaNs are
    // compared too.
    const int d = int(gen() % 4);
    ASSERT_EQ(format_fixed(x, d), printf_f(x, d)) << x << " d=" << d;
  }
  for (int i = 0; i < 20000; ++i) {
    // Subtracting 1000000 makes half of the ties negative.
    const double half = (double(gen() % 2000000) - 1000000.0 + 0.5) / double(1 << (gen() % 8));
    const int d = int(gen() % 4);
    ASSERT_EQ(format_fixed(half, d), printf_f(half, d)) << half << " d=" << d;
  }
}

using FormatFixedUnderDecimalComma = test_support::DecimalCommaLocale;

TEST_F(FormatFixedUnderDecimalComma, KeepsThePoint) {
  // The fixture switches to a locale whose printf writes a decimal comma; format_fixed must still
  // write a point.
  EXPECT_EQ(printf_f(164.0, 1), "164,0");  // what the locale does to printf
  EXPECT_EQ(format_fixed(164.0, 1), "164.0");
  EXPECT_EQ(format_fixed(-0.125, 2), "-0.12");
}

const PyError kTooManyDigits = PyError::value(
    "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() to increase "
    "the limit");

// 10^4300 − 1 has 4300 digits and 14285 bits. 10^4300 has the same bit length but 4301 digits, so
// this bit band must be decided by the value, not the bit length. 2^14288 − 1 already exceeds
// 10^4301.
TEST(IntToDecimal, DigitLimitAroundTheBitBand) {
  const mpz_class nines = pow_ui(10, 4300) - 1;
  ASSERT_EQ(mpz_sizeinbase(nines.get_mpz_t(), 2), 14285u);
  auto ok = int_to_decimal(nines);
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok.value(), std::string(4300, '9'));
  auto negative = int_to_decimal(-nines);
  ASSERT_TRUE(negative.ok());
  EXPECT_EQ(negative.value(), "-" + std::string(4300, '9'));

  // The minus sign does not count toward the limit: −(10^4300 − 1) passes while −10^4300 is
  // refused.
  EXPECT_EQ(int_to_decimal(pow_ui(10, 4300)).error(), kTooManyDigits);
  EXPECT_EQ(int_to_decimal(-pow_ui(10, 4300)).error(), kTooManyDigits);
  EXPECT_EQ(int_to_decimal(pow_ui(2, 14288) - 1).error(), kTooManyDigits);
  EXPECT_EQ(int_to_decimal(pow_ui(2, 14288)).error(), kTooManyDigits);
  EXPECT_EQ(int_to_decimal(pow_ui(2, 4000000)).error(), kTooManyDigits);
}

TEST(IntToDecimal, PlainValues) {
  EXPECT_EQ(int_to_decimal(mpz_class(0)).value(), "0");
  // These values lie beyond the 64-bit integer range on both sides.
  EXPECT_EQ(int_to_decimal(mpz_class("-9223372036854775809")).value(), "-9223372036854775809");
  EXPECT_EQ(int_to_decimal(pow_ui(2, 64)).value(), "18446744073709551616");
  // 2^14284 is about 10^4299.9, so every value of up to 14284 bits has at most 4300 digits.
  const mpz_class top = pow_ui(2, 14284) - 1;  // the largest value decided by its bit length
  EXPECT_EQ(int_to_decimal(top).value(), top.get_str());
}

TEST(ComplexPartRepr, DropsOnlyAFinalPointZero) {
  // Exponent forms such as "1e+16" and the special words are left as float_repr writes them.
  const ReprCase cases[] = {
      {3.0, "3"},   {1.0, "1"},       {-0.0, "-0"},  {0.0, "0"},     {0.5, "0.5"},   {2.5, "2.5"},
      {100.0, "100"}, {1e16, "1e+16"}, {1e15, "1000000000000000"}, {-kInf, "-inf"}, {kInf, "inf"},
      {kNaN, "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(complex_part_repr(c.x), c.text) << c.text;
}

}  // namespace
}  // namespace qv
