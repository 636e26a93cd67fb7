/*
 * Tests py_int and py_float, the int and float conversions, from bools, ints, big ints, floats,
 * fractions and texts. int_text turns an int result into its kind and decimal digits, so a value
 * that fits 64 bits is told from one that needed a big int. Error tests compare the exact error,
 * including the quoted text of an invalid literal and the 4300-digit limit on converting a text to
 * an int.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "test_support/big_numbers.hpp"
#include "py/builtins.hpp"
#include "py/value.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

// An int or big int result as decimal text, with its kind.
std::string int_text(const PyResult& r) {
  // Every error gives the same text here, so the tables that use int_text only check successful
  // conversions; errors are checked through error() in their own tests.
  if (!r.ok()) return "error";
  const PyValue& v = r.value();
  if (v.is(Kind::Int)) return "int " + std::to_string(v.as_int());
  if (v.is(Kind::BigInt)) return "big " + v.bigint().get_str();
  // A result of any other kind, such as a Float, makes the case fail.
  return "other kind";
}

struct IntCase {
  PyValue value;
  std::string result;
};

TEST(PyInt, Numbers) {
  // Floats and fractions truncate toward zero: 2.9 gives 2, -2.9 gives -2 and -7/2 gives -3. Only
  // the int64 range stays Int: -9223372036854775808.0 is exactly -2**63 and fits, while 2**63 and
  // 9.3e18 need a big int. 4503599627370495.5 lies below 2**52, where doubles still hold halves
  // exactly, so it truncates to ...495.
  const IntCase cases[] = {
      {PyValue::boolean(true), "int 1"},
      {PyValue::boolean(false), "int 0"},
      {PyValue::integer(-5), "int -5"},
      {py_int_from_bigint(pow_ui(2, 70)), "big " + pow_ui(2, 70).get_str()},
      {PyValue::flt(2.9), "int 2"},
      {PyValue::flt(-2.9), "int -2"},
      {PyValue::flt(-0.0), "int 0"},
      {PyValue::flt(1e19), "big 10000000000000000000"},
      {PyValue::flt(9.3e18), "big 9300000000000000000"},
      {PyValue::flt(-9.2e18), "int -9200000000000000000"},
      {PyValue::flt(-9223372036854775808.0), "int -9223372036854775808"},
      {PyValue::flt(9223372036854775808.0), "big 9223372036854775808"},
      {PyValue::flt(4503599627370495.5), "int 4503599627370495"},
      {py_fraction_new(mpq_class(-7, 2)), "int -3"},
      {py_fraction_new(mpq_class(7, 2)), "int 3"},
      {py_fraction_new(mpq_class(pow_ui(10, 30) + 1, 2)), "big 500000000000000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(int_text(py_int(c.value)), c.result) << c.result;
  // A big int comes back as the same shared payload.
  const PyValue big = py_int_from_bigint(pow_ui(2, 70));
  EXPECT_EQ(py_int(big).value().object(), big.object());
}

TEST(PyInt, NumberErrors) {
  // NaN has no integer value and gives a value error, while either infinity gives an overflow
  // error.
  EXPECT_EQ(py_int(PyValue::flt(kNaN)).error(), PyError::value("cannot convert float NaN to integer"));
  EXPECT_EQ(py_int(PyValue::flt(kInf)).error(), PyError::overflow());
  EXPECT_EQ(py_int(PyValue::flt(-kInf)).error(), PyError::overflow());
  // Complex, None, list and tuple all give the same type error text.
  for (const PyValue& v : {PyValue::complex(1, 0), PyValue::none(), py_list_new({}), py_tuple_new({})})
    EXPECT_EQ(py_int(v).error(), PyError::type("unsupported operand for int"));
}

TEST(PyInt, Texts) {
  // Blanks around the digits are stripped, one sign and single underscores between digits are
  // allowed, and leading zeros are accepted. Exactly 4300 digits still converts, with or without a
  // sign.
  const struct {
    std::string text;
    std::string result;
  } cases[] = {
      {" -1_000 ", "int -1000"},
      {"+7", "int 7"},
      {"0_0", "int 0"},
      {"007", "int 7"},
      {"-0", "int 0"},
      {"\t42\n", "int 42"},
      {"\x1c" "5\x1f", "int 5"},           // information separators are stripped too
      {"\xE2\x80\x83" "8\xC2\xA0", "int 8"},  // em space, no-break space
      {"9223372036854775808", "big 9223372036854775808"},
      {"-9223372036854775808", "int -9223372036854775808"},
      {std::string(4300, '9'), "big " + std::string(4300, '9')},
      {"-" + std::string(4300, '9'), "big -" + std::string(4300, '9')},
      {"1_" + std::string(4299, '0'), "big 1" + std::string(4299, '0')},  // underscores are not digits
  };
  for (const auto& c : cases) EXPECT_EQ(int_text(py_int(py_str_new(c.text))), c.result) << c.text;
}

TEST(PyInt, InvalidTextsQuoteTheTextAsGiven) {
  // The text in the message is quoted as its repr: single quotes unless it holds one, and control
  // characters such as tab escaped. Doubled, leading or trailing underscores, inner blanks, a lone
  // or doubled sign, a point, an exponent, a prefix and non-ASCII digits are all refused.
  const struct {
    std::string text;
    std::string repr;
  } cases[] = {
      {"1__0", "'1__0'"},
      {"_1", "'_1'"},
      {"1_", "'1_'"},
      {"", "''"},
      {"  ", "'  '"},
      {"- 7", "'- 7'"},
      {" +-7 ", "' +-7 '"},
      {"+", "'+'"},
      {"1.5", "'1.5'"},
      {"1e3", "'1e3'"},
      {"0x10", "'0x10'"},
      {"\xD9\xA3", "'\xD9\xA3'"},  // ARABIC-INDIC DIGIT THREE
      {"1 000", "'1 000'"},
      {"it's", "\"it's\""},
      {"\t", "'\\t'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(py_int(py_str_new(c.text)).error(), PyError::value("invalid literal for int() with base 10: " + c.repr))
        << c.text;
}

TEST(PyInt, TextDigitLimit) {
  // limit builds the expected error for a text with the given count of digits.
  const auto limit = [](std::size_t digits) {
    return PyError::value("Exceeds the limit (4300 digits) for integer string conversion: value has " +
                          std::to_string(digits) + " digits; use sys.set_int_max_str_digits() to increase the limit");
  };
  // 4301 digits is one past the limit; the sign is not counted, and zeros count like any other
  // digit.
  EXPECT_EQ(py_int(py_str_new(std::string(4301, '1'))).error(), limit(4301));
  EXPECT_EQ(py_int(py_str_new("-" + std::string(4301, '0'))).error(), limit(4301));
  // Underscores are not counted: 4301 digits in 6451 characters.
  std::string grouped = "1";
  for (int k = 0; k < 2150; ++k) grouped += "_00";
  EXPECT_EQ(py_int(py_str_new(grouped)).error(), limit(4301));
  // A million digits still reports its exact count.
  EXPECT_EQ(py_int(py_str_new(std::string(1000000, '7'))).error(), limit(1000000));
  // An invalid text is reported as invalid, whatever its length.
  EXPECT_EQ(py_int(py_str_new(std::string(5000, '1') + "x")).error().text.rfind("invalid literal", 0), 0u);
}

TEST(PyFloat, ValuesAndTexts) {
  // Bools, ints, fractions and big ints convert to the nearest double; texts allow blanks,
  // underscores and names of infinity, and an exponent too large gives inf rather than an error.
  const struct {
    PyValue value;
    double result;
  } cases[] = {
      {PyValue::boolean(true), 1.0},
      {PyValue::integer(-3), -3.0},
      {PyValue::flt(2.5), 2.5},
      {py_fraction_new(mpq_class(1, 3)), 1.0 / 3.0},
      {py_int_from_bigint(pow_ui(2, 70)), 1180591620717411303424.0},
      {py_str_new(" 1_000.5 "), 1000.5},
      {py_str_new("-Infinity"), -kInf},
      {py_str_new("1e999"), kInf},
  };
  for (const auto& c : cases) {
    PyResult r = py_float(c.value);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.value().is(Kind::Float));
    EXPECT_EQ(r.value().as_float(), c.result);
  }
  // The NaN name is matched in any case, and the result is checked by isnan since NaN never equals
  // itself.
  PyResult nan = py_float(py_str_new("nAn"));
  ASSERT_TRUE(nan.ok());
  EXPECT_TRUE(std::isnan(nan.value().as_float()));
}

TEST(PyFloat, Errors) {
  // An invalid text is quoted as given, blanks included; a non-number gives a type error; 2**1024
  // is past the largest double, so unlike the text 1e999 it overflows.
  EXPECT_EQ(py_float(py_str_new("abc")).error(), PyError::value("could not convert string to float: 'abc'"));
  EXPECT_EQ(py_float(py_str_new(" 1__0")).error(), PyError::value("could not convert string to float: ' 1__0'"));
  EXPECT_EQ(py_float(py_str_new("")).error(), PyError::value("could not convert string to float: ''"));
  EXPECT_EQ(py_float(py_list_new({})).error(), PyError::type("a number is required"));
  EXPECT_EQ(py_float(PyValue::complex(1, 2)).error(), PyError::type("a number is required"));
  EXPECT_EQ(py_float(PyValue::none()).error(), PyError::type("a number is required"));
  EXPECT_EQ(py_float(py_int_from_bigint(pow_ui(2, 1024))).error(), PyError::overflow());
}

}  // namespace
}  // namespace qv
