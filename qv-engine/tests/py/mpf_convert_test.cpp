/*
 * Tests the conversions between mpf values and the engine's numbers. mpf_to_float rounds to a
 * double, and mpf_round_bits keeps a given number of leading bits. mpf_result_value gives a double
 * below 54 bits of working precision and an mpf at 54 or more. mpf_from_py converts bools, ints,
 * floats, Fractions and mpf values and refuses everything else. Expected values are parsed with
 * num at explicit precisions and compared bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "py/mpf_convert.hpp"
#include "py/mpf_precision.hpp"
#include "py/mpf_test_values.hpp"
#include "test_support/value_builders.hpp"

namespace qv {
namespace {

using namespace test_support;
using mpf_test::M;
using mpf_test::num;
using mpf_test::same_mpf;

// Compares the bits, so +0.0 and -0.0 differ, but any two NaNs match whatever their payload.
bool same_bits(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  return std::memcmp(&x, &y, sizeof x) == 0;
}

struct ToFloatCase {
  const char* what;
  const char* value;
  mpfr_prec_t bits;
  double want;
};

// In 0x1.00000000000018p0 = 1 + 2^-52 + 2^-53 the last kept bit 2^-52 is odd, so the tie rounds up
// to 1 + 2^-51. For -0x1.fffffffffffff8p1023 the rounding carries to 2^1024, which overflows to
// -inf.
TEST(MpfToFloat, RoundsHalfToEvenOnTheTopWordThenScales) {
  const std::vector<ToFloatCase> cases = {
      {"1 + 2^-53 is a tie and stays even", "0x1.00000000000008p0", 64, 1.0},
      {"1 + 3 * 2^-54 is above half", "0x1.0000000000000cp0", 64, 1.0000000000000002},
      {"a tie after an odd last bit rounds up", "0x1.00000000000018p0", 64, 1.0000000000000004},
      {"a tie with a set bit in a lower word rounds up", "0x1.0000000000000800000001p0", 128, 1.0000000000000002},
      {"a negative tie stays even", "-0x1.00000000000008p0", 64, -1.0},
      {"a negative zero gives +0.0", "-0", 64, 0.0},
      {"NaN", "@nan@", 64, kNaN},
      {"plus infinity", "@inf@", 64, kInf},
      {"minus infinity", "-@inf@", 64, -kInf},
      {"2^1024 overflows", "0x1p1024", 64, kInf},
      {"a carry to 2^1024 overflows", "-0x1.fffffffffffff8p1023", 64, -kInf},
      {"the smallest subnormal", "0x1p-1074", 64, 0x1p-1074},
      // The top 53 bits round first; scalbn then rounds the tie at half the
      // smallest subnormal to even, which is zero.
      {"two roundings below the normal range", "0x1.000000000000001p-1075", 64, 0.0},
  };
  for (const auto& c : cases) {
    const MpfNum v = num(c.value, c.bits);
    const double got = mpf_to_float(v.get());
    EXPECT_TRUE(same_bits(got, c.want)) << c.what << ": got " << got;
  }
}

// p is the number of leading bits to keep; want_bits is the precision the result must carry.
struct RoundCase {
  const char* what;
  const char* value;
  mpfr_prec_t bits;
  mpfr_prec_t p;
  const char* want;
  mpfr_prec_t want_bits;
};

// 0.1 = 1.1001 1001…b · 2^-4. Kept to 4 bits that is 1.100b with a set next bit and more set bits
// behind it, so it rounds up to 1.101b · 2^-4 = 13/128. Special values and a p of 0, or not less
// than the value's precision, return a copy at the original precision.
TEST(MpfRoundBits, KeepsTheFirstBitsRoundingHalfToEven) {
  const std::vector<RoundCase> cases = {
      {"0.1 to 4 bits is 13/128", "0.1", 64, 4, "0.1015625", 4},
      {"15/16 to 3 bits carries to 1", "0.9375", 64, 3, "1", 3},
      {"-15/16 to 3 bits carries to -1", "-0.9375", 64, 3, "-1", 3},
      {"1.001b to 3 bits: a tie kept even", "0x1.2p0", 64, 3, "1", 3},
      {"1.011b to 3 bits: a tie rounded to even", "0x1.6p0", 64, 3, "1.5", 3},
      {"1.0011b to 3 bits: sticky rounds up", "0x1.3p0", 64, 3, "1.25", 3},
      {"a sticky bit in a lower word", "0x1.0000000000000800000001p0", 128, 53, "0x1.0000000000001p0", 53},
      {"NaN is copied", "@nan@", 64, 3, "@nan@", 64},
      {"an infinity is copied", "-@inf@", 64, 3, "-@inf@", 64},
      {"a zero is copied", "-0", 64, 3, "-0", 64},
      {"0 bits copy", "0.1", 64, 0, "0.1", 64},
      {"as many bits as the value copy", "0.1", 64, 64, "0.1", 64},
      {"more bits than the value copy", "0.1", 64, 200, "0.1", 64},
  };
  for (const auto& c : cases) {
    const MpfNum v = num(c.value, c.bits);
    const MpfNum want = num(c.want, c.want_bits);
    EXPECT_TRUE(same_mpf(mpf_round_bits(v.get(), c.p).get(), want.get())) << c.what;
  }
}

TEST(MpfRoundBits, ACarryAtTheLargestExponentOverflows) {
  // Widens MPFR's exponent range for the test so that 2^2147483647 can be represented.
  MpfExponentScope range;  // the value lies beyond MPFR's default exponents
  const MpfNum top = num("0x1.fp2147483646", 64);  // 0.11111b * 2^2147483647
  ASSERT_EQ(mpfr_get_exp(top.get()), 2147483647);
  const MpfNum kept = mpf_round_bits(top.get(), 5);
  EXPECT_TRUE(same_mpf(kept.get(), num("0x1.fp2147483646", 5).get()));
  // 0.11111b kept to 3 bits rounds up to 1.000b and carries the exponent past 2^31 - 1, giving
  // +inf at 3 bits; the negative value gives -inf.
  EXPECT_TRUE(same_mpf(mpf_round_bits(top.get(), 3).get(), num("@inf@", 3).get()));
  const MpfNum bottom = num("-0x1.fp2147483646", 64);
  EXPECT_TRUE(same_mpf(mpf_round_bits(bottom.get(), 3).get(), num("-@inf@", 3).get()));
}

// The default working precision lies below 54 bits, so each result is a Float. 1/3 held at 117
// bits converts to exactly the double 1/3.
TEST(MpfResultValue, GivesAFloatBelow54Bits) {
  MpfNum third(117);
  mpfr_ui_div(third.get(), 1, num("3", 117).get(), MPFR_RNDN);
  const std::vector<std::pair<const char*, double>> cases = {
      {"0x1.00000000000008p0", 1.0}, {"@nan@", kNaN}, {"@inf@", kInf}, {"-@inf@", -kInf}, {"-0", 0.0}};
  for (const auto& [text, want] : cases) {
    const PyValue r = mpf_result_value(num(text, 117).get());
    ASSERT_TRUE(r.is(Kind::Float)) << text;
    EXPECT_TRUE(same_bits(r.as_float(), want)) << text << ": got " << r.as_float();
  }
  const PyValue r = mpf_result_value(third.get());
  ASSERT_TRUE(r.is(Kind::Float));
  EXPECT_EQ(r.as_float(), 1.0 / 3.0);
}

TEST(MpfResultValue, GivesAMultiprecisionFloatAt54BitsAndMore) {
  for (unsigned p : {54u, 80u, 200u}) {
    const ScopedMpfPrecisionForTests precision(p);
    // third has 64 bits more than p, and rounding it to p must give the same value as 1/3 computed
    // straight at p.
    MpfNum third(mpfr_prec_t(p) + 64), want(p);
    mpfr_ui_div(third.get(), 1, num("3", 64).get(), MPFR_RNDN);
    mpfr_ui_div(want.get(), 1, num("3", 64).get(), MPFR_RNDN);
    EXPECT_TRUE(mpf_test::is_mpf(mpf_result_value(third.get()), want.get())) << p << " bits";
  }
  const ScopedMpfPrecisionForTests precision(54);
  // 1 + 2^-54 is a tie at 54 bits: it stays at the even 1.
  EXPECT_TRUE(mpf_test::is_mpf(mpf_result_value(num("0x1.00000000000004p0", 118).get()), num("1", 54).get()));
  // NaN comes back at its computed 118 bits instead of being rounded to 54.
  EXPECT_TRUE(mpf_test::is_mpf(mpf_result_value(num("@nan@", 118).get()), num("@nan@", 118).get()));
}

struct FromPyCase {
  const char* what;
  PyValue v;
  const char* want;  // nullptr: no conversion
  mpfr_prec_t want_bits;
};

// Ints and floats are exact at 64 bits, and int64 max needs only 63. 2^65 + 2 needs 66 bits, so it
// drops a 2 that is half the kept unit 4, a tie that keeps the even 2^65. 2^65 + 6 has its last
// kept bit set, so the same tie rounds up to 2^65 + 8. An mpf keeps its own precision, and
// non-numbers give no value.
TEST(MpfFromPy, ConvertsNumbersExactlyOrAtTheConversionBits) {
  const std::vector<FromPyCase> cases = {
      {"True", B(true), "1", 64},
      {"the least int", I(std::numeric_limits<std::int64_t>::min()), "-0x1p63", 64},
      {"the largest int needs all 63 bits", I(std::numeric_limits<std::int64_t>::max()), "0x7fffffffffffffff", 64},
      {"2^200 + 1 rounds to 2^200", P2(200, 1), "0x1p200", 64},
      {"2^65 + 2 is a tie kept even", P2(65, 2), "0x1p65", 64},
      {"2^65 + 6 is a tie rounded up", P2(65, 6), "0x20000000000000008", 64},
      {"a float exactly", F(0.1), "0x1.999999999999ap-4", 64},
      {"a negative zero", F(-0.0), "-0", 64},
      {"NaN", F(kNaN), "@nan@", 64},
      {"a Fraction as a quotient", Q(-7, 2), "-3.5", 64},
      {"an mpf at its own precision", M("0.1", 100), "0.1", 100},
      {"a text", S("1"), nullptr, 0},
      {"a complex", C(1, 0), nullptr, 0},
      {"None", None(), nullptr, 0},
      {"a list", L({I(1)}), nullptr, 0},
  };
  for (const auto& c : cases) {
    const std::optional<MpfNum> got = mpf_from_py(c.v);
    if (!c.want) {
      EXPECT_FALSE(got) << c.what;
      continue;
    }
    ASSERT_TRUE(got) << c.what;
    EXPECT_TRUE(same_mpf(got->get(), num(c.want, c.want_bits).get())) << c.what;
  }
}

// Fractions convert at 64 bits by default and at the working precision when it is above 64.
TEST(MpfFromPy, UsesTheWorkingPrecisionAbove64Bits) {
  MpfNum third(64);
  mpfr_ui_div(third.get(), 1, num("3", 64).get(), MPFR_RNDN);
  EXPECT_TRUE(same_mpf(mpf_from_py(Q(1, 3))->get(), third.get()));

  const ScopedMpfPrecisionForTests precision(100);
  MpfNum third100(100);
  mpfr_ui_div(third100.get(), 1, num("3", 100).get(), MPFR_RNDN);
  EXPECT_TRUE(same_mpf(mpf_from_py(Q(1, 3))->get(), third100.get()));
  // 2^90 + 1 needs 91 bits, so at 100 bits it converts exactly.
  EXPECT_TRUE(same_mpf(mpf_from_py(P2(90, 1))->get(), num("0x40000000000000000000001", 100).get()));
}

}  // namespace
}  // namespace qv
