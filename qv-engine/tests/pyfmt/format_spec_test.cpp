/*
 * Tests the format-spec mini-language. parse_format_spec turns a spec string into FormatSpec
 * fields or rejects it. py_format applies a spec by value kind: ints, bools and BigInts under a
 * 4300-digit decimal limit, floats, Fractions and complex numbers, with other kinds accepting only
 * the empty spec. check_all runs a table in which each row expects either text or a PyError. The
 * fixed-point writer and thousands grouping are also called directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "test_support/big_numbers.hpp"
#include "pyfmt/format.hpp"

namespace qv {
namespace {

using Want = std::variant<std::string, PyError>;

// One row: the value, the spec text, and either the expected text or the expected error.
struct Case {
  PyValue value;
  std::string spec;
  Want want;
};

PyValue i(std::int64_t v) { return PyValue::integer(v); }
PyValue f(double v) { return PyValue::flt(v); }
PyValue big(const mpz_class& v) { return py_int_from_bigint(v); }
// GMP does not reduce a parsed rational, so canonicalize turns "6/3" into 2 before wrapping.
PyValue frac(const char* text) {
  mpq_class q(text);
  q.canonicalize();
  return py_fraction_new(q);
}
PyValue cx(double re, double im) { return PyValue::complex(re, im); }

PyError value_error(std::string text) { return PyError::value(std::move(text)); }
// The error text for writing a BigInt of more than 4300 decimal digits.
const std::string kDigitLimit =
    "Exceeds the limit (4300 digits) for integer string conversion; "
    "use sys.set_int_max_str_digits() to increase the limit";

void check_all(const std::vector<Case>& cases) {
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    // Rows carry no label, so the trace names the row index and spec.
    SCOPED_TRACE("case " + std::to_string(n) + ", spec '" + c.spec + "'");
    Result<std::string> got = py_format(c.value, c.spec);
    if (const auto* text = std::get_if<std::string>(&c.want)) {
      // A failed ASSERT returns from check_all, so the rows after a value-versus-error mismatch do
      // not run.
      ASSERT_TRUE(got.ok()) << "error: " << got.error().text;
      EXPECT_EQ(got.value(), *text);
    } else {
      ASSERT_FALSE(got.ok()) << "text: " << got.value();
      EXPECT_EQ(got.error(), std::get<PyError>(c.want));
    }
  }
}

// ---- the grammar ----

FormatSpec spec_with(auto&& set) {
  // Starts from a default FormatSpec and lets the lambda set fields, so each row lists only the
  // fields that differ.
  FormatSpec s;
  set(s);
  return s;
}

TEST(FormatSpecGrammar, FieldsInOrder) {
  struct Row { const char* text; FormatSpec want; };
  // The rows walk the fields in order: fill (a decoded character, so "é" works), align, sign, z,
  // '#', zero, width, grouping, precision, type. The largest width, 1048576, and a precision of
  // UINT64_MAX still parse, and a single non-ASCII type character is kept as text.
  const std::vector<Row> rows = {
      {"", FormatSpec{}},
      {"x<10,.3f", spec_with([](FormatSpec& s) {
         s.fill = U'x'; s.align = '<'; s.width = 10; s.grouping = ','; s.precision = 3; s.type = "f"; })},
      {"é^+z#_e", spec_with([](FormatSpec& s) {
         s.fill = U'é'; s.align = '^'; s.sign = '+'; s.alternate = true; s.grouping = '_'; s.type = "e"; })},
      // The zero flag sets fill and alignment only when no alignment is given.
      {"08.2f", spec_with([](FormatSpec& s) {
         s.zero = true; s.fill = U'0'; s.align = '='; s.width = 8; s.precision = 2; s.type = "f"; })},
      {"<08", spec_with([](FormatSpec& s) { s.zero = true; s.align = '<'; s.width = 8; })},
      // An alignment character alone; "<<" is a "<" fill with "<" alignment.
      {">", spec_with([](FormatSpec& s) { s.align = '>'; })},
      {"<<", spec_with([](FormatSpec& s) { s.fill = U'<'; s.align = '<'; })},
      {" 1048576", spec_with([](FormatSpec& s) { s.sign = ' '; s.width = 1048576; })},
      {".18446744073709551615", spec_with([](FormatSpec& s) { s.precision = UINT64_MAX; })},
      {"é", spec_with([](FormatSpec& s) { s.type = "é"; })},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    auto got = parse_format_spec(r.text);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, r.want);
  }
}

TEST(FormatSpecGrammar, InvalidSpecs) {
  // Rejected: width 1048577, precision digits missing or signed, precision one past UINT64_MAX, a
  // two-character type, repeated grouping, "%%".
  for (const char* text : {"1048577", "99999999999999999999", ".f", ".", ".-2f", ".+2f",
                           ".18446744073709551616", "ff", "abc", "10.2ff", ",,,", "%%"}) {
    EXPECT_FALSE(parse_format_spec(text).has_value()) << text;
  }
}

// ---- integers ----

TEST(FormatInt, Presentations) {
  // A bool prints as True or False only with the empty spec; any type or width formats it as a
  // number. '#' adds a base prefix, and '_' groups binary and hex every four digits (74565 is
  // 0x12345, giving 1_2345). Zero fill counts the commas: "08,d" on 1234 gives the eight
  // characters 0001,234. INT64_MIN formats without overflow.
  check_all({
      {PyValue::boolean(true), "", "True"},
      {PyValue::boolean(true), "d", "1"},
      {PyValue::boolean(false), ">3", "  0"},
      {PyValue::boolean(true), "f", "1.000000"},
      {i(255), "#x", "0xff"},
      {i(255), "#X", "0XFF"},
      {i(255), "X", "FF"},
      {i(-255), "#010x", "-0x00000ff"},
      {i(5), "#b", "0b101"},
      {i(8), "#o", "0o10"},
      {i(1234567), ",", "1,234,567"},
      {i(1234567), "_", "1_234_567"},
      {i(1234567), ",n", "1,234,567"},
      {i(255), "_b", "1111_1111"},
      {i(74565), "_x", "1_2345"},
      {i(123), ",", "123"},
      {i(-1234), ",d", "-1,234"},
      {i(1234), "08,d", "0001,234"},
      {i(0), "+d", "+0"},
      {i(5), " d", " 5"},
      {i(5), "+z05d", "+0005"},
      {i(42), "^7d", "  42   "},
      {i(-42), "*<6", "-42***"},
      {i(42), "=+8", "+     42"},
      {i(42), "é^7d", "éé42ééé"},
      {i(INT64_MIN), "", "-9223372036854775808"},
      {i(INT64_MIN), "x", "-8000000000000000"},
      {i(INT64_MIN), ",", "-9,223,372,036,854,775,808"},
  });
}

TEST(FormatInt, CharacterPresentation) {
  // 'c' writes a code point as UTF-8, and width counts characters, not bytes. Negative values,
  // 0x110000 and up, surrogates 0xD800 to 0xDFFF, and BigInts are out of range.
  check_all({
      {i(65), "c", "A"},
      {i(65), "3c", "A  "},
      {i(65), ">3c", "  A"},
      {i(65), "+#,.3c", "A"},  // sign, alternate, grouping and precision are not looked at
      {i(233), "3c", "é  "},   // width counts characters
      {i(0), "c", std::string(1, '\0')},
      {i(0x10FFFF), "c", "\xF4\x8F\xBF\xBF"},
      {i(0xE000), "c", "\xEE\x80\x80"},
      {PyValue::boolean(true), "c", "\x01"},
      {i(-1), "c", value_error("%c arg not in range(0x110000)")},
      {i(1114112), "c", value_error("%c arg not in range(0x110000)")},
      {i(0xD800), "c", value_error("%c arg not in range(0x110000)")},
      {i(0xDFFF), "c", value_error("%c arg not in range(0x110000)")},
      {big(pow_ui(2, 70)), "c", value_error("%c arg not in range(0x110000)")},
  });
}

TEST(FormatInt, ErrorsAndFloatFallback) {
  // Precision, and ',' with x, X or b, are refused, while '_' with 'o' prints plain "5". An
  // unknown type or an unparsable spec with a type formats the value as a float, but an over-wide
  // spec with no type keeps the integer text "7".
  check_all({
      {i(5), ".2", value_error("Precision not allowed in integer format specifier")},
      {i(5), ".2x", value_error("Precision not allowed in integer format specifier")},
      {i(5), ",x", value_error("Cannot specify ',' with 'x'.")},
      {i(5), ",X", value_error("Cannot specify ',' with 'X'.")},
      {i(5), ",b", value_error("Cannot specify ',' with 'b'.")},
      {i(5), "_o", "5"},
      // A type that names no integer presentation, or an invalid spec, formats the float.
      {i(5), ".2f", "5.00"},
      {i(5), "q", "5.0"},
      {i(5), "1048577d", "5.0"},
      {i(7), "1048577", "7"},
      {i(5), "e", "5.000000e+00"},
      {i(1), "%", "100.000000%"},
  });
}

TEST(FormatInt, BigIntegersAndTheDigitLimit) {
  // 10**4300 - 1 has 4300 digits and passes. 10**4300 has 4301 digits and fails in every decimal
  // form, as does 2**14288 - 1, which has 4302. Hex is not limited: 2**20000 is "1" and 5000
  // zeros. Float presentations overflow converting 2**2000.
  const std::string nines(4300, '9');
  const mpz_class max_ok = pow_ui(10, 4300) - 1;  // 4300 digits, 14285 bits
  check_all({
      {big(pow_ui(2, 64)), "", "18446744073709551616"},
      {big(pow_ui(2, 64)), "d", "18446744073709551616"},
      {big(pow_ui(2, 64)), ",", "18,446,744,073,709,551,616"},
      {big(-pow_ui(2, 64)), ",d", "-18,446,744,073,709,551,616"},
      {big(-pow_ui(2, 64)), "#x", "-0x10000000000000000"},
      {big(pow_ui(2, 64)), "_x", "1_0000_0000_0000_0000"},
      {big(pow_ui(2, 100)), ".3e", "1.268e+30"},
      {big(max_ok), "", nines},
      {big(max_ok), "+d", "+" + nines},
      {big(-max_ok), ">4301", "-" + nines},
      {big(pow_ui(10, 4300)), "", value_error(kDigitLimit)},
      {big(pow_ui(10, 4300)), "+d", value_error(kDigitLimit)},
      {big(pow_ui(10, 4300)), ",", value_error(kDigitLimit)},
      {big(pow_ui(2, 14288) - 1), "_d", value_error(kDigitLimit)},
      {big(pow_ui(2, 20000)), "d", value_error(kDigitLimit)},
      {big(pow_ui(2, 20000)), "x", "1" + std::string(5000, '0')},
      {big(pow_ui(2, 2000)), ".2f", PyError::overflow()},
      {big(-pow_ui(2, 2000)), "g", PyError::overflow()},
  });
}

// ---- floats ----

TEST(FormatFloat, PresentationTypes) {
  // Grouping or 'x' alone falls back to a general form. '.0f' ties to even (2.5 gives 2, 3.5 gives
  // 4), and '.0f' on 1e23 prints every exact digit of the double. '%' scales by 100. 'g' uses six
  // significant digits and switches to an exponent at 1e6, and a bare precision counts significant
  // digits.
  check_all({
      {f(0.1 + 0.2), "", "0.30000000000000004"},
      {f(0.1 + 0.2), ",", "0.3"},  // no type, no precision: 12 significant digits
      {f(0.1 + 0.2), "_", "0.3"},
      {f(0.1 + 0.2), "n", "0.30000000000000004"},
      {f(255.0), "x", "255.0"},
      {f(3.14159), ".2f", "3.14"},
      {f(3.14159), "-.2f", "3.14"},
      {f(3.14159), "#.2f", "3.14"},
      {f(3.14159), "+.2f", "+3.14"},
      {f(2.5), ".0f", "2"},
      {f(3.5), ".0f", "4"},
      {f(0.125), ".2f", "0.12"},  // exact tie, to even
      {f(0.375), ".2f", "0.38"},
      {f(2.675), ".2f", "2.67"},  // the double lies below the tie
      {f(-0.0), ".1f", "-0.0"},
      {f(-0.001), ".1f", "-0.0"},
      {f(0.1), ".20f", "0.10000000000000000555"},
      {f(1e23), ".0f", "99999999999999991611392"},
      {f(1.5), "f", "1.500000"},
      {f(1234567.891), ",.2f", "1,234,567.89"},
      {f(-1234567.891), ",.2f", "-1,234,567.89"},
      {f(1234.5), ".2e", "1.23e+03"},
      {f(1234.5), ".2E", "1.23E+03"},
      {f(1e300), "e", "1.000000e+300"},
      {f(0.0), "e", "0.000000e+00"},
      {f(2.5), ".0e", "2e+00"},
      {f(5e-324), ".3e", "4.941e-324"},
      {f(1234.5), ",e", "1.234500e+03"},
      {f(0.125), ".1%", "12.5%"},
      {f(12345.0), ",.0%", "1,234,500%"},
      {f(1234567.0), "g", "1.23457e+06"},
      {f(1e-10), "G", "1E-10"},
      {f(123456.0), ",g", "123,456"},
      {f(1234.5678), ".6", "1234.57"},
      {f(2.5), ".0", "2"},
  });
}

TEST(FormatFloat, NonFiniteValues) {
  // inf and nan stay lowercase except under 'F', take a '+' sign, and are padded with zeros like
  // digits.
  check_all({
      {f(INFINITY), "f", "inf"},
      {f(INFINITY), "+f", "+inf"},
      {f(INFINITY), "F", "INF"},
      {f(-INFINITY), "+e", "-inf"},
      {f(NAN), "e", "nan"},
      {f(NAN), "F", "NAN"},
      {f(NAN), "+g", "+nan"},
      {f(INFINITY), "%", "inf%"},
      {f(INFINITY), "08f", "00000inf"},
  });
}

TEST(FormatFloat, PaddedForm) {
  // With '0' or '=', padding goes between the sign and the digits. A ' ' sign adds a space only
  // before non-negative values.
  check_all({
      {f(1.5), ">8.2f", "    1.50"},
      {f(-1.5), "08.2f", "-0001.50"},
      {f(1.5), "+08.2f", "+0001.50"},
      {f(1.5), " .1f", " 1.5"},
      {f(-1.5), " .1f", "-1.5"},
      {f(1.5), "^8.1f", "  1.5   "},
      {f(1.5), "<6", "1.5   "},
      {f(1.5), "é>6.1f", "ééé1.5"},
      {f(1.5), "=+8", "+    1.5"},
      // Padding without sign, grouping, precision or type keeps the shortest repr.
      {f(0.1 + 0.2), ">21", "  0.30000000000000004"},
      {f(0.1 + 0.2), "0", "0.30000000000000004"},
      {f(0.1 + 0.2), " ", " 0.30000000000000004"},
      {f(0.1 + 0.2), ">5,", "  0.3"},
  });
}

TEST(FormatFloat, PlainReaderForInvalidSpecs) {
  // For a float, a spec the grammar rejects is still partly read. A bare '.' gives precision 6,
  // '.+3' is read as 3, and '.-2' falls back to 6. Grouping and sign survive signed precisions,
  // and an unknown two-letter type keeps only the sign.
  check_all({
      {f(1.5), "abc", "1.5"},
      {f(1.5), ".f", "1.500000"},
      {f(1.5), ".+3f", "1.500"},
      {f(1.5), ".-2f", "1.500000"},
      {f(1234.5), ",.+2f", "1,234.50"},
      {f(1234.5), "+,.+2f", "+1,234.50"},
      {f(1234.5), "+,.2ff", "+1234.5"},  // a two-character type part is unknown
      {f(1.5), "1048577.2f", "1.500000"},
      {f(1.5), ".99999999999999999999f", "1.500000"},
      {f(1.5), "%%", "1.5"},
      {f(0.1 + 0.2), "1048577", "0.3"},
  });
}

TEST(FormatFloat, LargePrecisionsStayBounded) {
  // Precision above 65535 is refused for f, e and % on floats and ints, but infinity ignores it.
  // g-style forms trim trailing zeros, so the 55 exact digits of 0.1 come out.
  const PyError too_big = value_error("precision too big");
  check_all({
      {f(1.5), ".65536f", too_big},
      {f(1.5), ".65536e", too_big},
      {f(1.5), ".65536%", too_big},
      {f(1.5), ".18446744073709551615f", too_big},
      {i(1), ".100000f", too_big},
      {f(INFINITY), ".100000f", "inf"},
      // %g-style forms drop trailing zeros: any large count gives every exact digit.
      {f(0.1), ".100000g", "0.1000000000000000055511151231257827021181583404541015625"},
      {f(0.1), ".18446744073709551615", "0.1000000000000000055511151231257827021181583404541015625"},
  });
  // 65535 decimals: "1.5" followed by 65534 zeros.
  auto fixed = py_format(f(1.5), ".65535f");
  ASSERT_TRUE(fixed.ok());
  EXPECT_EQ(fixed.value(), "1.5" + std::string(65534, '0'));
  auto exp = py_format(f(-1.5), ".65535e");
  ASSERT_TRUE(exp.ok());
  EXPECT_EQ(exp.value(), "-1.5" + std::string(65534, '0') + "e+00");
  auto largest = py_format(f(1.7976931348623157e308), ".0f");
  ASSERT_TRUE(largest.ok());
  // The largest double has 309 integer digits.
  EXPECT_EQ(largest.value().size(), 309u);
  EXPECT_EQ(largest.value().substr(0, 17), "17976931348623157");
}

// The fixed writer called directly: non-finite values keep the %g text (a
// NaN's sign is dropped), zeros keep their sign, and a precision beyond the
// bound writes as many digits as the bound.
TEST(FormatFloat, FixedWriterOnAwkwardValues) {
  struct Row {
    double x;
    std::uint64_t p;
    bool comma;
    std::string want;
  };
  // A NaN with its sign bit set, which the writer prints without the sign.
  const double neg_nan = std::copysign(NAN, -1.0);
  const std::uint64_t huge_p = std::numeric_limits<std::uint64_t>::max();
  const std::vector<Row> rows = {
      {INFINITY, 2, false, "inf"},
      {-INFINITY, 2, true, "-inf"},
      {NAN, 0, false, "nan"},
      {neg_nan, 2, false, "nan"},
      {neg_nan, huge_p, true, "nan"},
      {-INFINITY, huge_p, false, "-inf"},
      {-0.0, 3, false, "-0.000"},
      {-0.0, 0, true, "-0"},
      {-0.4, 0, false, "-0"},
      {-5e-324, 2, true, "-0.00"},
      {0.1, 30, false, "0.100000000000000005551115123126"},
      {-1e21, 0, true, "-1,000,000,000,000,000,000,000"},
      {1e23, 1, true, "99,999,999,999,999,991,611,392.0"},
      {1.5, 65536, false, "1.5" + std::string(65534, '0')},
      {-1.5, huge_p, true, "-1.5" + std::string(65534, '0')},
  };
  // format_fixed takes the value, the number of decimals and whether to group with commas.
  for (const Row& r : rows) EXPECT_EQ(format_fixed(r.x, r.p, r.comma), r.want) << r.x << " p=" << r.p;
  const std::string largest = format_fixed(1.7976931348623157e308, 2, true);
  // 309 digits get (309 - 1) / 3 = 102 commas, plus ".00".
  EXPECT_EQ(largest.size(), 309u + 102u + 3u);
  EXPECT_EQ(largest.substr(0, 12), "179,769,313,");
  EXPECT_EQ(largest.substr(largest.size() - 7), ",368.00");
}

TEST(FormatPadding, WidthLimit) {
  // The widest allowed width pads with 1048575 spaces.
  auto widest = py_format(i(1), "1048576");
  ASSERT_TRUE(widest.ok());
  EXPECT_EQ(widest.value(), std::string(1048575, ' ') + "1");
  auto wide_fill = py_format(i(1), "é<1048576");
  ASSERT_TRUE(wide_fill.ok());
  // 'é' is two bytes in UTF-8, so 1048575 fill characters take twice that many bytes, plus the
  // digit.
  EXPECT_EQ(wide_fill.value().size(), 1 + 2 * 1048575u);
  // A fill that is not valid UTF-8 pads with the replacement character.
  auto bad_fill = py_format(i(1), "\xff>3d");
  ASSERT_TRUE(bad_fill.ok());
  EXPECT_EQ(bad_fill.value(), "\uFFFD\uFFFD1");
}

// ---- fractions, complex numbers and other kinds ----

TEST(FormatFraction, ExactRounding) {
  // A plain ".Nf" rounds the exact rational with ties to even (5/2 gives 2, 7/2 gives 4, 1/8 gives
  // 0.12). It keeps '-' when the result rounds to zero and keeps every integer digit of a large
  // numerator. The empty spec prints "1/3", or "2" for a whole value.
  check_all({
      {frac("1/3"), ".5f", "0.33333"},
      {frac("7/2"), ".0f", "4"},
      {frac("5/2"), ".0f", "2"},
      {frac("-5/2"), ".0f", "-2"},
      {frac("-7/2"), ".0f", "-4"},
      {frac("1/8"), ".2f", "0.12"},
      {frac("3/8"), ".2f", "0.38"},
      {frac("-1/1000"), ".2f", "-0.00"},
      {frac("1/3"), ".+2f", "0.33"},
      {frac("2/3"), ".20f", "0.66666666666666666667"},
      {frac("12345678901234567890123/1000"), ".2f", "12345678901234567890.12"},
      {frac("6/3"), ".1f", "2.0"},
      // Every other spec formats the nearest double.
      {frac("1/3"), ".3e", "3.333e-01"},
      {frac("1/3"), ".020f", "0.33333333333333331483"},
      {frac("1/3"), ".f", "0.333333"},
      {frac("1/3"), ">6.2f", "  0.33"},
      {frac("1/3"), "", "1/3"},
      {frac("6/3"), "", "2"},
  });
}

TEST(FormatComplex, PartsJoined) {
  // Each part is formatted with the spec, and the width applies to each part separately. The
  // imaginary part always carries a sign and a 'j', and the empty spec gives the parenthesized
  // repr.
  check_all({
      {cx(1, 2), ".1f", "1.0+2.0j"},
      {cx(1, -2), ".1f", "1.0-2.0j"},
      {cx(1, 2), "+.1f", "+1.0+2.0j"},
      {cx(1, 2), ">5.1f", "  1.0+  2.0j"},
      {cx(1, NAN), "f", "1.000000+nanj"},
      {cx(1, 2), "", "(1+2j)"},
  });
}

TEST(FormatOtherKinds, OnlyTheEmptySpec) {
  // str, None and list print their text for the empty spec; any other spec is Unsupported and
  // names the spec.
  check_all({
      {py_str_new("abc"), "", "abc"},
      {py_str_new("abc"), ">5", PyError::unsupported("format spec >5 for this value")},
      {PyValue::none(), "", "None"},
      {PyValue::none(), "d", PyError::unsupported("format spec d for this value")},
      {py_list_new({i(1)}), "", "[1]"},
      {py_list_new({i(1)}), "s", PyError::unsupported("format spec s for this value")},
  });
}

TEST(InsertThousands, IntegerPartOnly) {
  // Only the digits before '.', 'e' or the end are grouped, after any sign. nan, inf, the empty
  // string and a lone '-' pass through unchanged.
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"-1234567.891", "-1,234,567.891"}, {"1e+20", "1e+20"}, {"nan", "nan"}, {"-inf", "-inf"},
      {"123", "123"}, {"1234", "1,234"}, {"123456.5e+10", "123,456.5e+10"}, {"", ""}, {"-", "-"},
  };
  for (const auto& [in, out] : rows) EXPECT_EQ(insert_thousands(in), out) << in;
}

}  // namespace
}  // namespace qv
