/*
 * Table-driven tests of py_pow over ints, bools, big ints, fractions, floats and complex numbers,
 * plus direct tests of the exact helpers bigint_pow_checked and fraction_pow. Each row pairs a
 * base and an exponent with the expected value or error, and run checks the rows in order,
 * labelling a failure with the row's text. The rows pin down where results stay exact, where they
 * fall to floating point, and which size bounds turn a huge exact result into an Unsupported
 * error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "test_support/exact_match.hpp"
#include "test_support/value_builders.hpp"
#include "py/power.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using namespace test_support;

// One row: a label shown on failure, the two operands, and the expected value or error.
struct PowCase {
  const char* what;
  PyValue base, exponent;
  Expected want;
};

void run(const std::vector<PowCase>& cases) {
  for (const auto& c : cases) EXPECT_OUTCOME(py_pow(c.base, c.exponent), c.want) << c.what;
}

// The most negative int64, which (-2) ** 63 reaches even though 2 ** 63 does not fit in int64.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// Errors shared by several tables: kBeyond is the exact-integer size bound, kExactPower the
// exponent bound for exact fraction powers, and kOperand the unsupported-operand error for **.
const PyError kBeyond = PyError::unsupported("an integer beyond 64 bits");
const PyError kExactPower = PyError::unsupported("an exact power beyond 100000");
const PyError kZeroDiv = PyError::zero_division();
const PyError kOverflow = PyError::overflow();
const PyError kOperand = PyError::operand("**");

TEST(PowIntegers, SmallIntegersStayExact) {
  // 2 ** 62 still fits in int64 and 2 ** 63 does not, so the result becomes a big int at that
  // step. 3 ** 39 and 3 ** 40 mark the same edge for base 3. A negative exponent on an int gives a
  // float, as in 2 ** -2 = 0.25.
  run({
      {"2 ** 62", I(2), I(62), I(std::int64_t(1) << 62)},
      {"2 ** 63", I(2), I(63), Big(pow2(63))},
      {"3 ** 39", I(3), I(39), I(4052555153018976267)},
      {"3 ** 40", I(3), I(40), Big(mpz_class("12157665459056928801"))},
      {"(-2) ** 3", I(-2), I(3), I(-8)},
      {"(-2) ** 63 needs no overflowing square", I(-2), I(63), I(kMin)},
      {"(-2) ** 64", I(-2), I(64), Big(pow2(64))},
      {"2 ** True", I(2), B(true), I(2)},
      {"True ** 2", B(true), I(2), I(1)},
      {"5 ** 0", I(5), I(0), I(1)},
      {"0 ** 0", I(0), I(0), I(1)},
      {"0 ** 5", I(0), I(5), I(0)},
      {"2 ** -2", I(2), I(-2), F(0.25)},
      {"-1 ** -1", I(-1), I(-1), F(-1.0)},
      {"0 ** -1", I(0), I(-1), kZeroDiv},
      {"False ** -1", B(false), I(-1), kZeroDiv},
  });
}

TEST(PowIntegers, TrivialBasesAndSizeBounds) {
  const std::int64_t two40 = std::int64_t(1) << 40;
  // Bases -1, 0 and 1 give their answer for any exponent, even near 2^62. Other bases meet the
  // size bound: 2 ** 4194304 is accepted and 2 ** 4194305 is refused.
  run({
      {"(-1) ** 2^40", I(-1), I(two40), I(1)},
      {"(-1) ** (2^40 + 1)", I(-1), I(two40 + 1), I(-1)},
      {"1 ** 2^62", I(1), I(std::int64_t(1) << 62), I(1)},
      {"0 ** 2^62", I(0), I(std::int64_t(1) << 62), I(0)},
      {"2 ** 4194304", I(2), I(4194304), Big(pow2(4194304))},
      {"2 ** 4194305", I(2), I(4194305), kBeyond},
      {"2 ** 2^32", I(2), I(std::int64_t(1) << 32), kBeyond},
      {"2 ** (2^32 - 1)", I(2), I((std::int64_t(1) << 32) - 1), kBeyond},
      // The bound is an estimate from the base's bit length: 3 has two bits.
      {"3 ** 4194305", I(3), I(4194305), kBeyond},
  });
}

TEST(PowIntegers, BigIntegerPairs) {
  const PyValue two64 = Big(pow2(64));
  // A trivial base still answers for a 2^64 exponent, and 2 to a negative big exponent underflows
  // to 0.0. 2^100 ** 41943 is 2^4194300, inside the limit of the previous table, while 41944 gives
  // 2^4194400 and is refused.
  run({
      {"2^64 ** 0", two64, I(0), I(1)},
      {"2^64 ** 2", two64, I(2), Big(pow2(128))},
      {"(-2^64) ** 3", Big(-pow2(64)), I(3), Big(-pow2(192))},
      {"2^64 ** -1", two64, I(-1), F(5.421010862427522e-20)},
      {"2^1100 ** -1 (too large for a double)", Big(pow2(1100)), I(-1), kOverflow},
      {"0 ** 2^64", I(0), two64, I(0)},
      {"1 ** 2^64", I(1), two64, I(1)},
      {"(-1) ** 2^64", I(-1), two64, I(1)},
      {"(-1) ** (2^64 + 1)", I(-1), Big(pow2(64) + 1), I(-1)},
      {"2 ** 2^63", I(2), Big(pow2(63)), kBeyond},
      {"2 ** 2^64", I(2), two64, kBeyond},
      {"2 ** -2^64", I(2), Big(-pow2(64)), F(0.0)},
      {"2^100 ** 41943", Big(pow2(100)), I(41943), Big(pow2(4194300))},
      {"2^100 ** 41944", Big(pow2(100)), I(41944), kBeyond},
  });
}

TEST(PowFractions, WholeExponentsStayExact) {
  // A fraction to a whole exponent, or to a Fraction equal to a whole number, stays exact, and a
  // negative exponent inverts: (2/3) ** -2 is 9/4. The bound of 100000 applies to exponents of
  // either sign. A whole Fraction exponent of 2^70 meets the integer size bound instead.
  run({
      {"(2/3) ** -2", Q(2, 3), I(-2), Q(9, 4)},
      {"(-2/3) ** -3", Q(-2, 3), I(-3), Q(-27, 8)},
      {"(1/2) ** True", Q(1, 2), B(true), Q(1, 2)},
      {"(1/2) ** 0", Q(1, 2), I(0), Q(1, 1)},
      {"(1/2) ** Fraction 2", Q(1, 2), Q(2, 1), Q(1, 4)},
      {"Fraction 0 ** -1", Q(0, 1), I(-1), kZeroDiv},
      {"Fraction 2 ** 100000", Q(2, 1), I(100000), Q(pow2(100000), 1)},
      {"Fraction 2 ** 100001", Q(2, 1), I(100001), kExactPower},
      {"Fraction 2 ** -100001", Q(2, 1), I(-100001), kExactPower},
      {"2 ** Fraction 3", I(2), Q(3, 1), I(8)},
      {"2 ** Fraction -1", I(2), Q(-1, 1), Q(1, 2)},
      {"2^70 ** Fraction -1", Big(pow2(70)), Q(-1, 1), Q(1, pow2(70))},
      {"(1/2) ** Fraction 2^70", Q(1, 2), Q(pow2(70), 1), kBeyond},
  });
}

TEST(PowFractions, OtherExponentsTakeTheFloatStep) {
  // Non-whole fraction exponents, float operands and complex operands leave exact arithmetic: 4 **
  // Fraction 1/2 is the float 2.0. The int exponent 2^70 on 1/2 underflows to 0.0, unlike the
  // refused Fraction exponent 2^70 above. A string exponent gives a type error, while a string
  // base gives the operand error.
  run({
      {"4 ** Fraction 1/2", I(4), Q(1, 2), F(2.0)},
      {"(9/4) ** Fraction 1/2", Q(9, 4), Q(1, 2), F(1.5)},
      {"Fraction 4 ** 0.5", Q(4, 1), F(0.5), F(2.0)},
      {"2.0 ** Fraction 2", F(2.0), Q(2, 1), F(4.0)},
      {"(1/2) ** 2^70", Q(1, 2), Big(pow2(70)), F(0.0)},
      {"Fraction ** complex", Q(1, 1), C(2, 0), C(1, 0)},
      {"'a' ** Fraction 2", S("a"), Q(2, 1), kOperand},
      {"None ** Fraction 1/2", None(), Q(1, 2), kOperand},
      {"Fraction ** 'a'", Q(1, 2), S("a"), PyError::type("a number is required")},
  });
}

TEST(PowFloats, SpecialValuesAndErrors) {
  // Float edge rows: a zero base of either sign with a negative exponent is a ZeroDivisionError.
  // 1.0 to NaN, and NaN to a zero of either sign, give 1.0. A finite result too large for a double
  // raises OverflowError, a too-small one becomes 0.0, and an infinite operand may give inf.
  run({
      {"0.0 ** -1.0", F(0.0), F(-1.0), kZeroDiv},
      {"-0.0 ** -2", F(-0.0), I(-2), kZeroDiv},
      {"1.0 ** NaN", F(1.0), F(kNaN), F(1.0)},
      {"NaN ** 0.0", F(kNaN), F(0.0), F(1.0)},
      {"NaN ** -0.0", F(kNaN), F(-0.0), F(1.0)},
      {"NaN ** 1.0", F(kNaN), F(1.0), F(kNaN)},
      {"2.0 ** NaN", F(2.0), F(kNaN), F(kNaN)},
      {"10.0 ** 400", F(10.0), I(400), kOverflow},
      {"10.0 ** -400", F(10.0), I(-400), F(0.0)},
      {"inf ** 2.0 is no overflow", F(kInf), F(2.0), F(kInf)},
      {"2 ** 0.5", I(2), F(0.5), F(1.4142135623730951)},
      {"(-2.0) ** 2.0", F(-2.0), F(2.0), F(4.0)},
      {"2^1024 ** 0.5", Big(pow2(1024)), F(0.5), kOverflow},
      {"None ** 2", None(), I(2), kOperand},
      {"'a' ** 2", S("a"), I(2), kOperand},
      {"[1] ** 2", L({I(1)}), I(2), kOperand},
  });
}

TEST(PowFloats, NegativeBaseToFractionalExponentIsComplex) {
  // A negative real base with a non-whole exponent gives a complex result. Rounding leaves
  // 1.0000000000000002 and 6.123233995736766e-17 where the exact parts would be 1 and 0.
  run({
      {"(-8.0) ** (1/3)", F(-8.0), F(1.0 / 3.0), C(1.0000000000000002, 1.7320508075688772)},
      {"(-1) ** 0.5", I(-1), F(0.5), C(6.123233995736766e-17, 1.0)},
      {"(-inf) ** 0.5", F(-kInf), F(0.5), C(kInf, kInf)},
  });
}

TEST(PowComplex, IntegerExponentsByRepeatedSquaring) {
  // A negative whole exponent inverts the power: (1+1i) ** -2 is 1/(2i) = -0.5i. A zero complex
  // base gives 1 to the 0 and a ZeroDivisionError to a negative power.
  run({
      {"(1+1i) ** 2", C(1, 1), I(2), C(0, 2)},
      {"(1+1i) ** -2", C(1, 1), I(-2), C(0, -0.5)},
      {"(1+1i) ** 0", C(1, 1), I(0), C(1, 0)},
      {"(0+0i) ** 0", C(0, 0), I(0), C(1, 0)},
      {"(0+0i) ** -1", C(0, 0), I(-1), kZeroDiv},
      {"2 ** (3+0i)", I(2), C(3, 0), C(8, 0)},
      {"(1e200+0i) ** 2", C(1e200, 0), I(2), kOverflow},
      {"complex ** 'a'", C(1, 1), S("a"), kOperand},
  });
}

TEST(PowComplex, GeneralExponents) {
  // A zero complex base gives 0 only for an exponent with a positive real part and a zero
  // imaginary part. A negative real part, a nonzero imaginary part or a NaN imaginary part is a
  // ZeroDivisionError.
  run({
      {"(0+0i) ** (0.5+0i)", C(0, 0), C(0.5, 0), C(0, 0)},
      {"(0+0i) ** (0+1i)", C(0, 0), C(0, 1), kZeroDiv},
      {"(0+0i) ** (-0.5+0i)", C(0, 0), C(-0.5, 0), kZeroDiv},
      {"(0+0i) ** (1+NaN i)", C(0, 0), C(1, kNaN), kZeroDiv},
      {"2 ** 1i", I(2), C(0, 1), C(0.7692389013639721, 0.6389612763136348)},
      // |c| above 100 leaves repeated squaring for the polar form.
      {"(1+0i) ** 101", C(1, 0), I(101), C(1, 0)},
      {"(10+0i) ** 400.5", C(10, 0), F(400.5), kOverflow},
      {"(inf+0i) ** 0.5 is no overflow", C(kInf, 0), C(0.5, 0), C(kInf, kNaN)},
  });
}

TEST(PowRoutines, BigintPowChecked) {
  // The exponent is unsigned 64-bit: -1 to an odd exponent above 2^63 is -1, 0 ** 0 is 1, and 2 **
  // (2^64 - 1) is refused by the size bound.
  EXPECT_OUTCOME(bigint_pow_checked(mpz_class(-1), (std::uint64_t(1) << 63) + 1), Expected(I(-1)));
  EXPECT_OUTCOME(bigint_pow_checked(mpz_class(0), 0), Expected(I(1)));
  EXPECT_OUTCOME(bigint_pow_checked(mpz_class(0), std::uint64_t(1) << 63), Expected(I(0)));
  EXPECT_OUTCOME(bigint_pow_checked(mpz_class(-3), 3), Expected(I(-27)));
  EXPECT_OUTCOME(bigint_pow_checked(pow2(64), 1), Expected(Big(pow2(64))));
  EXPECT_OUTCOME(bigint_pow_checked(mpz_class(2), std::uint64_t(-1)), Expected(kBeyond));
}

TEST(PowRoutines, FractionPowIsCanonical) {
  // A reducible input still gives a canonical result.
  const mpq_class unreduced(mpz_class(2), mpz_class(4));
  EXPECT_OUTCOME(fraction_pow(unreduced, 2), Expected(Q(1, 4)));
  // (-1/2) ** -1 is -2, with the sign kept in the numerator. ** -2 gives 4.
  EXPECT_OUTCOME(fraction_pow(mpq_class(-1, 2), -1), Expected(Q(-2, 1)));
  EXPECT_OUTCOME(fraction_pow(mpq_class(-1, 2), -2), Expected(Q(4, 1)));
  EXPECT_OUTCOME(fraction_pow(mpq_class(0), 0), Expected(Q(1, 1)));
  // The most negative int64 exponent lies far past the 100000 bound and gives the exact-power
  // error.
  EXPECT_OUTCOME(fraction_pow(mpq_class(1, 3), std::numeric_limits<std::int64_t>::min()), Expected(kExactPower));
}

TEST(PowRoutines, FractionPowSizeIsBounded) {
  // Within the exponent bound a large numerator or denominator could still
  // make an unbounded number: the exact-integer bound applies to each part.
  EXPECT_OUTCOME(fraction_pow(mpq_class(1, pow2(41)), 100000), Expected(Q(1, pow2(4100000))));
  EXPECT_OUTCOME(fraction_pow(mpq_class(1, pow2(42)), 100000), Expected(kBeyond));
  // A negative exponent swaps the parts and squares them, so the numerator would become 2^8000000,
  // past the bound.
  EXPECT_OUTCOME(fraction_pow(mpq_class(pow2(4000000), 3), -2), Expected(kBeyond));
}

}  // namespace
}  // namespace qv
