/*
 * Tests the exact arithmetic under units. Ratio values from ratio_make are kept in lowest terms
 * with a positive denominator. Adding, subtracting, multiplying, scaling and parsing these ratios
 * gives nullopt whenever a result would not fit 64 bits. dimension_pow, dim_mul and dim_div
 * combine dimensions on these ratios and refuse overflow the same way. The symbol table is checked
 * for exact lookup, and resolve_unit_symbol for how prefixes and special names turn a token into a
 * Unit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "units/dim.hpp"
#include "units/rational_text.hpp"
#include "units/unit_symbols.hpp"
#include "units/units_printing.hpp"

namespace qv {
namespace {

// kMin has no positive 64-bit counterpart, and many refused cases below rely on this.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Every call passes n and d already in lowest terms with a positive denominator, which is the form
// ratio_make is expected to return.
std::optional<Ratio> R(std::int64_t n, std::int64_t d = 1) { return Ratio{n, d}; }

// ratio_make divides out the common factor and moves the sign to the numerator, e.g. 6/-4 becomes
// -3/2, 0/-7 becomes 0/1 and kMin/kMin becomes 1. A zero denominator gives nullopt. So does any
// value whose reduced numerator or denominator would have to be -2^63.
TEST(UnitsRatio, NormalisesToLowestTermsWithPositiveDenominator) {
  struct Case {
    std::int64_t n, d;
    std::optional<Ratio> want;
  };
  const Case cases[] = {
      {6, -4, R(-3, 2)},   {-6, -4, R(3, 2)},        {0, 5, R(0)},   {0, -7, R(0)},
      {kMax, kMax, R(1)},  {kMin, 2, R(kMin / 2)},   {kMin, kMin, R(1)},
      {1, 0, std::nullopt},
      // |-2^63| has no 64-bit negation: refused rather than wrapped.
      {kMin, 1, std::nullopt}, {kMin, -1, std::nullopt}, {1, kMin, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ratio_make(c.n, c.d), c.want) << c.n << "/" << c.d;
}

// The exact result must come back whenever it fits, even when the cross products would not.
// nullopt must come back when the result itself does not fit, e.g. 1/kMax + 1/(kMax−1) is
// (2kMax−1)/(kMax(kMax−1)), which cannot be reduced and has a denominator beyond 64 bits.
TEST(UnitsRatio, ArithmeticIsExactAndRefusesOverflow) {
  // The cross products overflow 64 bits though the sum is 0.
  Ratio p{kMax, kMax - 1}, minus_p{-kMax, kMax - 1};
  EXPECT_EQ(ratio_add(p, minus_p), R(0));
  EXPECT_EQ(ratio_sub(p, p), R(0));
  EXPECT_EQ(ratio_add(Ratio{1, 2}, Ratio{1, 3}), R(5, 6));
  EXPECT_EQ(ratio_sub(Ratio{1, 2}, Ratio{1, 3}), R(1, 6));
  EXPECT_EQ(ratio_mul(Ratio{2, 3}, Ratio{-3, 4}), R(-1, 2));
  EXPECT_EQ(ratio_add(R(kMax).value(), R(1).value()), std::nullopt);
  EXPECT_EQ(ratio_sub(R(-kMax).value(), R(1).value()), std::nullopt);
  EXPECT_EQ(ratio_add(Ratio{1, kMax}, Ratio{1, kMax - 1}), std::nullopt);
  EXPECT_EQ(ratio_mul(R(kMax).value(), R(2).value()), std::nullopt);
  // ratio_scale multiplies by 4/6, so 1/2 · 2/3 gives 1/3. A zero scale denominator gives nullopt.
  EXPECT_EQ(ratio_scale(Ratio{1, 2}, 4, 6), R(1, 3));
  EXPECT_EQ(ratio_scale(Ratio{1, 2}, 1, 0), std::nullopt);
}

TEST(UnitsParseRational, Texts) {
  struct Case {
    const char* text;
    std::optional<Ratio> want;
  };
  const Case cases[] = {
      {" 2 ", R(2)},
      {"+5", R(5)},
      {"-0", R(0)},
      {"1/2", R(1, 2)},
      {"2/4", R(1, 2)},
      {" 1 / 2 ", R(1, 2)},
      {"6/-4", R(-3, 2)},
      {"0/5", R(0)},
      {"0.5", R(1, 2)},
      {"-1.5", R(-3, 2)},
      {"-.25", R(-1, 4)},
      {"2.", R(2)},
      {"1.50", R(3, 2)},
      {"+1.5", R(3, 2)},
      {"\u00A0\u20033/4\u2003", R(3, 4)},
      {"0.123456789012345678", R(61728394506172839, 500000000000000000)},
      {"9223372036854775807", R(kMax)},
      {"-9223372036854775807/9223372036854775807", R(-1)},
      {"1/0", std::nullopt},
      {"1/2/3", std::nullopt},
      {"1.5/2", std::nullopt},
      {"1e3", std::nullopt},
      {"--1", std::nullopt},
      {"x", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1/", std::nullopt},
      {"/2", std::nullopt},
      {"0.1234567890123456789", std::nullopt},  // 10^19 does not fit
      {"9223372036854775808", std::nullopt},
      {"92233720368547758.08", std::nullopt},  // joined digits overflow
      {"-9223372036854775808", std::nullopt},  // outside the symmetric range
      {"-9223372036854775808/-1", std::nullopt},
      {".-5", std::nullopt},  // a sign after the point is not a digit
      {"1. 5", std::nullopt},
  };
  // The quotes show leading and trailing spaces in the failure output.
  for (const Case& c : cases) EXPECT_EQ(parse_rational(c.text), c.want) << '"' << c.text << '"';
}

// dimension_pow multiplies every exponent by num/den: m² to the 1/2 gives m, s⁻¹ to the −1 gives
// s, and a zero power clears every exponent. Fractional exponents add exactly, so m^(1/3)·m^(1/3)
// is m^(2/3).
TEST(UnitsDim, PowerProductAndQuotient) {
  Dim m2 = dims(0, 2), per_s = dims(0, 0, -1);
  EXPECT_EQ(dimension_pow(m2, 1, 2), dims(0, 1));
  EXPECT_EQ(dimension_pow(per_s, -1, 1), dims(0, 0, 1));
  EXPECT_EQ(dimension_pow(dims(1, 2, -3, -2, 0, 0, 0, 1), 0, 1), Dim());
  Dim third = dimension_pow(dims(0, 1), 1, 3).value();
  EXPECT_EQ(third[BaseQuantity::Length], (Ratio{1, 3}));
  EXPECT_EQ(dim_mul(third, third).value()[BaseQuantity::Length], (Ratio{2, 3}));
  EXPECT_EQ(dim_div(dims(1, 2, -2), dims(1)), dims(0, 2, -2));
  EXPECT_EQ(dim_mul(dims(1), dims(-1)), Dim());
}

// An exponent that would leave the symmetric 64-bit range makes the whole result nullopt. m^kMax·m
// needs kMax+1, (m²)^kMax needs 2·kMax, and m^kMin needs -2^63. A zero exponent stays zero under
// kMin, since 0·kMin is 0. A zero power denominator is refused.
TEST(UnitsDim, OverflowLeavesTheDimensionUnread) {
  Dim big = dimension_pow(dims(0, 1), kMax, 1).value();
  EXPECT_EQ(dim_mul(big, dims(0, 1)), std::nullopt);
  EXPECT_EQ(dim_div(dimension_pow(dims(0, -1), kMax, 1).value(), dims(0, 1)), std::nullopt);
  EXPECT_EQ(dimension_pow(dims(0, 2), kMax, 1), std::nullopt);
  EXPECT_EQ(dimension_pow(dims(0, 1), kMin, 1), std::nullopt);
  EXPECT_EQ(dimension_pow(Dim(), kMin, 1), Dim());  // zero exponents stay zero
  EXPECT_EQ(dimension_pow(dims(0, 1), 1, 0), std::nullopt);
}

// unit_symbol_lookup matches the table's spelling exactly, with no prefix applied and no case
// folding. So "mm", "KG" and "Kg" are absent, and "deg" is absent even though resolve_unit_symbol
// reads it.
TEST(UnitsSymbols, TableLookupIsExact) {
  const UnitSymbol* kg = unit_symbol_lookup("kg");
  ASSERT_NE(kg, nullptr);
  EXPECT_EQ(kg->dim(), dims(1));
  EXPECT_EQ(kg->factor, 1.0);
  EXPECT_FALSE(kg->prefixable);
  const UnitSymbol* rpm = unit_symbol_lookup("rpm");
  ASSERT_NE(rpm, nullptr);
  EXPECT_EQ(rpm->dim(), dims(0, 0, -1, 0, 0, 0, 0, 1));
  EXPECT_EQ(rpm->factor, 0.10471975511965977);
  for (const char* absent : {"mm", "KG", "Kg", "in", "lb", "gal", "sec", "deg", "1", ""})
    EXPECT_EQ(unit_symbol_lookup(absent), nullptr) << absent;
}

// resolve_unit_symbol matches whole tokens before trying a prefix. That is why min, mi, mph, mmHg,
// cd and h keep their own meanings, while mm, cm, ms and mL take one. A prefix multiplies the
// symbol's factor, e.g. mg is 0.001 · 0.001 kg. u, µ and μ all mean micro.
TEST(UnitsSymbols, ResolutionOrderPrefixesAndSpecialNames) {
  const Dim energy = dims(1, 2, -2), resistance = dims(1, 2, -3, -2), temperature = dims(0, 0, 0, 0, 1);
  const Dim angle = dims(0, 0, 0, 0, 0, 0, 0, 1);
  struct Case {
    const char* token;
    Unit want;
  };
  const Case cases[] = {
      {"kg", {dims(1), 1.0}},
      {"g", {dims(1), 0.001}},
      {"mg", {dims(1), 0.001 * 0.001}},
      {"Mg", {dims(1), 1e6 * 0.001}},
      {"t", {dims(1), 1000.0}},
      {"ms", {dims(0, 0, 1), 0.001}},
      {"mm", {dims(0, 1), 0.001}},
      {"cm", {dims(0, 1), 0.01}},
      {"mmol", {dims(0, 0, 0, 0, 0, 1), 0.001}},
      {"min", {dims(0, 0, 1), 60.0}},
      {"mi", {dims(0, 1), 1609.344}},
      {"mph", {dims(0, 1, -1), 0.44704}},
      {"mmHg", {dims(1, -1, -2), 133.322387415}},
      {"cd", {dims(0, 0, 0, 0, 0, 0, 1), 1.0}},
      {"h", {dims(0, 0, 1), 3600.0}},
      {"hr", {dims(0, 0, 1), 3600.0}},
      {"mL", {dims(0, 3), 0.001 * 0.001}},
      {"kWh", {energy, 1000.0 * 3600.0}},
      {"kcal", {energy, 1000.0 * 4.184}},
      {"GeV", {energy, 1e9 * 1.602176634e-19}},
      {"Nm", {energy, 1.0}},
      {"\u03A9", {resistance, 1.0}},
      {"ohm", {resistance, 1.0}},
      {"k\u03A9", {resistance, 1000.0}},
      {"kohm", {resistance, 1000.0}},
      {"mho", {dims(-1, -2, 3, 2), 1.0}},
      {"um", {dims(0, 1), 1e-6}},
      {"\u00B5m", {dims(0, 1), 1e-6}},
      {"\u03BCm", {dims(0, 1), 1e-6}},
      {"fs", {dims(0, 0, 1), 1e-15}},
      {"pF", {dims(-1, -2, 4, 2), 1e-12}},
      {"%", {Dim(), 0.01}},
      {"\u00B0", {angle, 0.017453292519943295}},
      {"deg", {angle, 0.017453292519943295}},
      {"rev", {angle, 6.283185307179586}},
      {"\u00B0C", {temperature, 1.0, 273.15}},
      {"degC", {temperature, 1.0, 273.15}},
      {"K", {temperature, 1.0, 0.0}},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_unit_symbol(c.token), c.want) << c.token;
}

// Several tokens pair a prefix with a name that resolves alone, such as h, deg, rev, mho or Nm, so
// only the prefix rules can refuse them.
TEST(UnitsSymbols, UnknownTokens) {
  // No second prefix, no prefix before a "no" symbol or a special name, no
  // deci/deca/hecto/tera, and a lone prefix is no unit.
  for (const char* token : {"kkm", "kkg", "mh", "kh", "mdeg", "kdegC", "k\u00B0C", "krev", "kmho", "kNm", "dL",
                            "daN", "hPa", "Tm", "am", "\u00B5", "k", "k%", "KG", "xyz", "sec", "inch"})
    EXPECT_EQ(resolve_unit_symbol(token), std::nullopt) << token;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A dimension made at compile time in the same file must not spoil the
// default (dimensionless) one.
constexpr Dim kAngleAtCompileTime[] = {Dim::base(BaseQuantity::Angle)};

// The denominator is checked as well as is_dimensionless, because ratio_make treats a zero
// denominator as no ratio at all.
TEST(DimDefault, StaysDimensionlessBesideCompileTimeDims) {
  Dim d{};
  EXPECT_TRUE(d.is_dimensionless());
  EXPECT_EQ(d.exponents[0].den, 1);
  EXPECT_FALSE(kAngleAtCompileTime[0].is_dimensionless());
}

}  // namespace
}  // namespace qv
