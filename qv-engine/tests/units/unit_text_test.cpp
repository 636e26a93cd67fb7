/*
 * Tests the unit-text reader. read_unit_quantity turns a text such as "kg·m²/s²" into a Unit made
 * of a dimension, a factor and an offset, or fails with a PyError value error whose message is
 * pinned exactly. The lower layers are checked too. normalize_unit_char rewrites single
 * characters, split_unit_tokens cuts a text into tokens, and parse_unit_product and
 * parse_unit_expression consume a token vector from a position they share with their caller.
 * Several error cases fix which message wins when a text has more than one fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "units/unit_text.hpp"
#include "units/units_printing.hpp"

namespace qv {
namespace {

// Builds n copies of piece, which gives texts right at the length limit and deep bracket nesting.
std::string repeat(std::string_view piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// dims only takes whole exponents, so this builds a dimension with one fractional exponent and
// leaves every other base quantity at the default.
Dim with_exponent(BaseQuantity q, Ratio r) {
  Dim d;
  d[q] = r;
  return d;
}

TEST(UnitText, ReadsUnits) {
  // Arguments follow the kg, m, s, A, K, mol, cd, rad order of dims, so energy is kg·m²·s⁻² and
  // temperature is K alone.
  const Dim energy = dims(1, 2, -2), accel = dims(0, 1, -2), temperature = dims(0, 0, 0, 0, 1);
  struct Case {
    std::string text;
    Unit want;
  };
  // Expected factors are written as the products the reader should form, e.g. km/h is 1000.0 /
  // 3600.0. Division reads left to right, so J/kg/K is (J/kg)/K. Length is counted in characters:
  // "mm" plus 29 "*1" is exactly 60 characters and is accepted, and the kΩ variant is accepted at
  // 61 bytes.
  const Case cases[] = {
      {"m/s^2", {accel, 1.0}},
      {"m/s\u00B2", {accel, 1.0}},
      {"m/s**2", {accel, 1.0}},
      {"km/h", {dims(0, 1, -1), 1000.0 / 3600.0}},
      {"kWh", {energy, 3600000.0}},
      {"kg\u00B7m\u00B2/s\u00B2", {energy, 1.0}},
      {"kg\u22C5m^2/s^2", {energy, 1.0}},
      {"m\u00B3", {dims(0, 3), 1.0}},
      {"\u00B0C", {temperature, 1.0, 273.15}},
      {"degC", {temperature, 1.0, 273.15}},
      {"(\u00B0C)", {temperature, 1.0, 273.15}},
      {"K", {temperature, 1.0, 0.0}},
      {"1/K", {dims(0, 0, 0, 0, -1), 1.0}},
      {"1", {Dim(), 1.0}},
      {"%", {Dim(), 0.01}},
      {"%/yr", {dims(0, 0, -1), 0.01 / 31557600.0}},
      {"m^(1/2)", {with_exponent(BaseQuantity::Length, {1, 2}), 1.0}},
      {"m^0.5", {with_exponent(BaseQuantity::Length, {1, 2}), 1.0}},
      {"m^-1", {dims(0, -1), 1.0}},
      {"m^(-1)", {dims(0, -1), 1.0}},
      {"m^0", {Dim(), 1.0}},
      {"s^( -1 / 2 )", {with_exponent(BaseQuantity::Time, {-1, 2}), 1.0}},
      {"km^(1/3)", {with_exponent(BaseQuantity::Length, {1, 3}), std::pow(1000.0, 1.0 / 3.0)}},
      {"(m/s)^2", {dims(0, 2, -2), 1.0}},
      {"  m  ", {dims(0, 1), 1.0}},
      {"m ^2", {dims(0, 2), 1.0}},
      {"Nm", {energy, 1.0}},
      {"N * m", {energy, 1.0}},
      {"1*m", {dims(0, 1), 1.0}},
      {"(1)", {Dim(), 1.0}},
      {"1^2", {Dim(), 1.0}},
      {"mmHg^2", {dims(2, -2, -4), std::pow(133.322387415, 2.0)}},
      {"GeV", {energy, 1e9 * 1.602176634e-19}},
      {"J/(mol*K)", {dims(1, 2, -2, 0, -1, -1), 1.0}},
      {"J/kg/K", {dims(0, 2, -2, 0, -1), 1.0}},  // (J/kg)/K
      {"C^2/(N*m^2)", {dims(-1, -3, 4, 2), 1.0}},
      {"m/s/s", {accel, 1.0}},
      {"rpm", {dims(0, 0, -1, 0, 0, 0, 0, 1), 0.10471975511965977}},
      {"k\u03A9*\u00B5F", {dims(0, 0, 1), 1000.0 * 1e-6}},
      {repeat("(", 29) + "m" + repeat(")", 29), {dims(0, 1), 1.0}},
      {"mm" + repeat("*1", 29), {dims(0, 1), 0.001}},            // 60 characters
      {"k\u03A9" + repeat("*1", 29), {dims(1, 2, -3, -2), 1000.0}},  // 60 characters, 61 bytes
      {"\tm\u3000", {dims(0, 1), 1.0}},
  };
  // If a text fails to read, ASSERT ends the test before got.value() is touched, and the streamed
  // error text shows why it failed.
  for (const Case& c : cases) {
    auto got = read_unit_quantity(c.text);
    ASSERT_TRUE(got.ok()) << c.text << ": " << got.error().text;
    EXPECT_EQ(got.value(), c.want) << c.text;
  }
}

// Each text must fail with exactly this value error. "not a unit:" echoes the caller's whole text,
// while "unknown unit:" names only the offending symbol, e.g. "x" from "x1" and "xyz" from
// "m/xyz*abc".
TEST(UnitText, ErrorTexts) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The 60-character limit applies after normalising, so "m²" becomes "m^2" and pushes the same
  // "*1" tail past it. Spaces between symbols are refused: "N m" fails, while "N * m" in the table
  // above reads.
  const Case cases[] = {
      {"", "empty or oversized unit"},
      {" \t\u00A0", "empty or oversized unit"},
      {"mm " + repeat("*1", 29), "empty or oversized unit"},     // 61 characters
      {"m\u00B2" + repeat("*1", 29), "empty or oversized unit"},  // counted after normalising
      {"N m", "not a unit: N m"},
      {"1 m", "not a unit: 1 m"},
      {"m2", "not a unit: m2"},
      {"10", "not a unit: 10"},
      {"1m", "not a unit: 1m"},
      {"1.5", "not a unit: 1.5"},
      {"1_", "not a unit: 1_"},
      {"m\u22121", "not a unit: m\u22121"},  // caller's text, before normalising
      {"m-1", "not a unit: m-1"},
      {"m\u2074", "not a unit: m\u2074"},
      {"()", "not a unit: ()"},
      {"m/", "not a unit: m/"},
      {"m*", "not a unit: m*"},
      {"*m", "not a unit: *m"},
      {"m/)", "not a unit: m/)"},
      {"^2", "not a unit: ^2"},
      {"m^2^3", "not a unit: m^2^3"},
      {"m)", "not a unit: m)"},
      {"m^(1/0)", "not a unit: m^(1/0)"},
      {"m^(- 1)", "not a unit: m^(- 1)"},
      {"m^2.", "not a unit: m^2."},
      {"m^(1/2/3)", "not a unit: m^(1/2/3)"},
      {"m^", "not a unit: m^"},
      {"m^x", "not a unit: m^x"},
      {"m^ 2", "not a unit: m^ 2"},
      {"m^+2", "not a unit: m^+2"},
      {"m^(1/)", "not a unit: m^(1/)"},
      {"m^(1", "not a unit: m^(1"},
      {"m^(0.5)", "not a unit: m^(0.5)"},
      {"xyz 2", "not a unit: xyz 2"},  // splitting fails before the unknown symbol is met
      {"m,s", "not a unit: m,s"},
      {"m\xFF", "not a unit: m\xFF"},
      {"xyz", "unknown unit: xyz"},
      {"x1", "unknown unit: x"},
      {"\u00B5", "unknown unit: \u00B5"},
      {"kkm", "unknown unit: kkm"},
      {"kdegC", "unknown unit: kdegC"},
      {"m/xyz*abc", "unknown unit: xyz"},
      {"degC/xyz", "unknown unit: xyz"},
      {"xyz*(m", "unknown unit: xyz"},
      {"(m", "unbalanced parenthesis"},
      {"(m m)", "unbalanced parenthesis"},
      {"((m)", "unbalanced parenthesis"},
      {"degC/s", "an offset unit cannot be combined with another unit"},
      {"1/\u00B0C", "an offset unit cannot be combined with another unit"},
      {"K*degC", "an offset unit cannot be combined with another unit"},
      {"(degC)*1", "an offset unit cannot be combined with another unit"},
      {"degC^2", "an offset unit cannot be raised to a power"},
      {"(\u00B0C)^1", "an offset unit cannot be raised to a power"},
      {"degC^(1/0)", "not a unit: degC^(1/0)"},  // the exponent is read first
  };
  // error() is only read on a failed result, because ASSERT_FALSE ends the test first when a text
  // unexpectedly reads.
  for (const Case& c : cases) {
    auto got = read_unit_quantity(c.text);
    ASSERT_FALSE(got.ok()) << c.text;
    EXPECT_EQ(got.error(), PyError::value(c.message)) << c.text;
  }
}

// Exponents are exact 64-bit ratios and factors are doubles. A sum, product or power that leaves
// either range must fail with "unit out of range:" plus the whole text. For example, Gm^34 alone
// is 10^306 and fits in a double, but Gm^34*Gm^34 would be 10^612.
TEST(UnitText, HugeExponentsAndFactorsAreRefusedNotWrapped) {
  const char* refused[] = {
      "m^9223372036854775807*m",
      "m^-9223372036854775807/m",
      "m^(9223372036854775807/2)*m^(9223372036854775807/3)",
      "(m^9223372036854775807)^2",
      "km^400",   // factor overflows to infinity
      "fm^30",    // factor underflows to zero
      "Gm^34*Gm^34",
  };
  for (const char* text : refused) {
    auto got = read_unit_quantity(text);
    ASSERT_FALSE(got.ok()) << text;
    EXPECT_EQ(got.error(), PyError::value(std::string("unit out of range: ") + text));
  }
  // -2^63 is no exponent at all; the largest exponent itself still reads.
  EXPECT_EQ(read_unit_quantity("m^-9223372036854775808").error(),
            PyError::value("not a unit: m^-9223372036854775808"));
  auto largest = read_unit_quantity("m^9223372036854775807");
  ASSERT_TRUE(largest.ok());
  EXPECT_EQ(largest.value().dim[BaseQuantity::Length], Ratio::whole(9223372036854775807));
}

// 200000 opening brackets go past the nesting limit. parse_unit_product must answer "unit nested
// too deeply" rather than going one level deeper for every bracket.
TEST(UnitText, DeepNestingIsRefusedWithoutRecursingOnIt) {
  std::vector<std::string> tokens(200000, "(");
  tokens.push_back("m");
  std::size_t pos = 0;
  auto got = parse_unit_product(tokens, pos, "deep");
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error(), PyError::value("unit nested too deeply"));
}

// parse_unit_expression reads one factor with its exponent, here "m" and "^2", so pos ends at 2.
// parse_unit_product continues through "/" and "s" and leaves the ")" for an enclosing bracket to
// consume.
TEST(UnitText, ProductAndFactorAdvanceThePosition) {
  std::vector<std::string> tokens = {"m", "^2", "/", "s", ")"};
  std::size_t pos = 0;
  auto factor = parse_unit_expression(tokens, pos, "t");
  ASSERT_TRUE(factor.ok());
  EXPECT_EQ(factor.value().dim, dims(0, 2));
  EXPECT_EQ(pos, 2u);
  // Reset so that the product parse starts from the first token again.
  pos = 0;
  auto product = parse_unit_product(tokens, pos, "t");
  ASSERT_TRUE(product.ok());
  EXPECT_EQ(product.value().dim, dims(0, 2, -1));
  EXPECT_EQ(pos, 4u);  // stops at the unread ")"
}

// An exponent stays joined to its caret, including a bracketed exponent with the spaces inside it.
// Spaces between tokens vanish. A digit glued to a symbol, a non-ASCII digit, a trailing point, a
// superscript one, or two numbers in one exponent makes the whole split nullopt.
TEST(UnitText, SplitsIntoTokens) {
  using Tokens = std::vector<std::string>;
  EXPECT_EQ(split_unit_tokens("kWh/(m^2 * s^( -1 / 3 ))%1"),
            (Tokens{"kWh", "/", "(", "m", "^2", "*", "s", "^( -1 / 3 )", ")", "%", "1"}));
  EXPECT_EQ(split_unit_tokens("\u00B0C \u00B5m k\u03A9 m^1.5"), (Tokens{"\u00B0C", "\u00B5m", "k\u03A9", "m", "^1.5"}));
  EXPECT_EQ(split_unit_tokens(""), Tokens{});
  for (const char* bad : {"1\u00B5", "1\u0663", "m^1.", "m\u00B9", "m^(1 2)"})
    EXPECT_EQ(split_unit_tokens(bad), std::nullopt) << bad;
}

// Only ², ³, the middle dot, the dot operator and the minus sign are rewritten. Ω and ¹ come back
// as their own UTF-8, which is why "m¹" does not split.
TEST(UnitText, NormalisesCharacters) {
  EXPECT_EQ(normalize_unit_char(U'\u00B2'), "^2");
  EXPECT_EQ(normalize_unit_char(U'\u00B3'), "^3");
  EXPECT_EQ(normalize_unit_char(U'\u00B7'), "*");
  EXPECT_EQ(normalize_unit_char(U'\u22C5'), "*");
  EXPECT_EQ(normalize_unit_char(U'\u2212'), "-");
  EXPECT_EQ(normalize_unit_char(U'\u03A9'), "\u03A9");
  EXPECT_EQ(normalize_unit_char(U'\u00B9'), "\u00B9");
}

}  // namespace
}  // namespace qv
