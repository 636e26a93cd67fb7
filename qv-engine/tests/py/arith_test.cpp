/*
 * Table-driven tests for the Python-style arithmetic functions py_add, py_sub, py_mul, py_truediv,
 * py_neg and py_abs, and for complex_abs. Each test builds a vector of BinaryCase or UnaryCase
 * rows. run passes each row's operands through the row's function pointer and checks the outcome
 * with EXPECT_OUTCOME, streaming the row's label into the assertion. An expected outcome is either
 * a value made by the test_support builders or one of the PyError constants defined near the top,
 * so a row pins the result's kind as well as its value. The rows cover integer widening and
 * narrowing, size bounds, mixing of floats, Fractions and complex numbers, and sequence repetition
 * and concatenation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "test_support/exact_match.hpp"
#include "test_support/value_builders.hpp"
#include "py/arith.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using namespace test_support;

using BinaryOp = PyResult (*)(const PyValue&, const PyValue&);
using UnaryOp = PyResult (*)(const PyValue&);

// One row of a binary table: a label printed on failure, the function under test, its two operands
// in call order, and the expected value or error.
struct BinaryCase {
  const char* what;
  BinaryOp op;
  PyValue a, b;
  Expected want;
};
// The same row shape for one-operand functions such as py_neg and py_abs.
struct UnaryCase {
  const char* what;
  UnaryOp op;
  PyValue a;
  Expected want;
};

// The label is streamed into each assertion, so a failing row names itself among the others.
void run(const std::vector<BinaryCase>& cases) {
  for (const auto& c : cases) EXPECT_OUTCOME(c.op(c.a, c.b), c.want) << c.what;
}
void run(const std::vector<UnaryCase>& cases) {
  for (const auto& c : cases) EXPECT_OUTCOME(c.op(c.a), c.want) << c.what;
}

// These are the bounds of plain 64-bit ints. A result past either one must come out as Big, and a
// Big result that fits again must come back as I.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Builds the operand-type error for one operator symbol, so a row states which symbol the error
// names, such as "+" or "unary -".
PyError operand(const char* op) { return PyError::operand(op); }
// This is the error expected once an integer result exceeds the size bound exercised in
// ProductSizeBound. The errors are kept as shared constants so rows compare them by value.
const PyError kBeyond = PyError::unsupported("an integer beyond 64 bits");
const PyError kZeroDiv = PyError::zero_division();
const PyError kOverflow = PyError::overflow();

// Both directions of the int/big boundary are tested. Results past kMax or below kMin widen to
// Big, and big results that fit in 64 bits, zero included, return as I. Bools act as the ints 0
// and 1. For example, kMin * -1 is 2^63, one more than kMax, so the expected value is Big(two63).
TEST(ArithIntegers, GrowPastAndReturnTo64Bits) {
  const mpz_class two63 = pow2(63);
  run({
      {"max + 1", py_add, I(kMax), I(1), Big(two63)},
      {"2^63 - 1", py_sub, Big(two63), I(1), I(kMax)},
      {"min - 1", py_sub, I(kMin), I(1), Big(-two63 - 1)},
      {"min * -1", py_mul, I(kMin), I(-1), Big(two63)},
      {"2^62 * 2", py_mul, I(std::int64_t(1) << 62), I(2), Big(two63)},
      {"big cancels to int", py_add, Big(pow2(64)), Big(-pow2(64)), I(0)},
      {"big - True", py_sub, Big(two63), B(true), I(kMax)},
      {"big * 0", py_mul, Big(pow2(64)), I(0), I(0)},
      {"big * big", py_mul, Big(pow2(64)), Big(-pow2(64)), Big(-pow2(128))},
      {"True + True", py_add, B(true), B(true), I(2)},
      {"True * False", py_mul, B(true), B(false), I(0)},
      {"int - int", py_sub, I(5), I(7), I(-2)},
  });
  // Negating kMin, or taking its abs, cannot fit in 64 bits. Negating Big 2^63 gives exactly kMin
  // and must narrow back to I.
  run({
      {"-min", py_neg, I(kMin), Big(two63)},
      {"abs(min)", py_abs, I(kMin), Big(two63)},
      {"-(2^63)", py_neg, Big(two63), I(kMin)},
      {"abs(-2^70)", py_abs, Big(-pow2(70)), Big(pow2(70))},
      {"-True", py_neg, B(true), I(-1)},
      {"-False", py_neg, B(false), I(0)},
      {"abs(True)", py_abs, B(true), I(1)},
      {"abs(-5)", py_abs, I(-5), I(5)},
  });
}

// Worked numbers: 2^4194302 has 4194303 bits. Times 2 or times 3, the product has 4194304 bits and
// passes. Times 4 it has 4194305 bits and fails. (2^4194303 - 1) * 3 is about 1.5 * 2^4194304,
// which is also 4194305 bits. A zero factor yields I(0) with no error.
TEST(ArithIntegers, ProductSizeBound) {
  // 4194304 bits is the largest exact product; the bound is on the product,
  // not on an estimate from the factors' sizes.
  run({
      {"2^4194302 * 2 (4194304 bits)", py_mul, Big(pow2(4194302)), I(2), Big(pow2(4194303))},
      {"2^4194302 * 3 (4194304 bits)", py_mul, Big(pow2(4194302)), I(3), Big(pow2(4194302) * 3)},
      {"2^4194302 * 4 (4194305 bits)", py_mul, Big(pow2(4194302)), I(4), kBeyond},
      {"(2^4194303 - 1) * 3", py_mul, Big(pow2(4194303) - 1), I(3), kBeyond},
      {"huge * huge", py_mul, Big(pow2(4194303)), Big(pow2(4194303)), kBeyond},
      {"huge * 0 is no product to bound", py_mul, Big(pow2(4194303)), I(0), I(0)},
  });
}

// In a mixed step the non-float operand is converted to double. 2^64 converts exactly, so 2^64 +
// 1.0 rounds to 2^64. 2^1024 lies past the largest finite double, so that step reports Overflow
// instead of giving inf. Non-numeric operands give the operand error naming the operator, and inf
// - inf yields NaN.
TEST(ArithFloats, FloatStepAndConversions) {
  // 2^1024 is just past the double exponent range, so no finite float can represent it.
  const PyValue too_big = Big(pow2(1024));
  run({
      {"0.1 + 0.2", py_add, F(0.1), F(0.2), F(0.30000000000000004)},
      {"int + float", py_add, I(1), F(0.5), F(1.5)},
      {"big + float", py_add, Big(pow2(64)), F(1.0), F(18446744073709551616.0)},
      {"huge big + float", py_add, too_big, F(1.0), kOverflow},
      {"float - bool", py_sub, F(1.5), B(true), F(0.5)},
      {"float * int", py_mul, F(0.5), I(3), F(1.5)},
      {"1.0 + None", py_add, F(1.0), None(), operand("+")},
      {"None - 1", py_sub, None(), I(1), operand("-")},
      {"None * 2.0", py_mul, None(), F(2.0), operand("*")},
      {"str / int", py_truediv, S("a"), I(2), operand("/")},
      {"inf - inf", py_sub, F(kInf), F(kInf), F(kNaN)},
  });
}

// Every zero divisor gives the zero-division error instead of inf or NaN, including -0.0 and
// False. In these rows int / int yields a float, as 6 / 3 giving 2.0 shows.
TEST(ArithFloats, TrueDivision) {
  const PyValue too_big = Big(pow2(1024));
  run({
      {"1 / 0", py_truediv, I(1), I(0), kZeroDiv},
      {"1.0 / 0.0", py_truediv, F(1.0), F(0.0), kZeroDiv},
      {"1 / -0.0", py_truediv, I(1), F(-0.0), kZeroDiv},
      {"1 / False", py_truediv, I(1), B(false), kZeroDiv},
      {"7 / 2", py_truediv, I(7), I(2), F(3.5)},
      {"-7 / 2", py_truediv, I(-7), I(2), F(-3.5)},
      {"True / 2", py_truediv, B(true), I(2), F(0.5)},
      {"int / int is a float", py_truediv, I(6), I(3), F(2.0)},
      // Divisor first: a zero divisor is reported before the dividend's overflow.
      {"huge / 0.0", py_truediv, too_big, F(0.0), kZeroDiv},
      {"1.0 / huge", py_truediv, F(1.0), too_big, kOverflow},
      {"huge / 2.0", py_truediv, too_big, F(2.0), kOverflow},
  });
}

// The quotient of two big integers is rounded only once. That is why 10^400 / 10^399 gives 10.0,
// although neither operand converts to a double. A quotient past the double range, such as 10^400
// / 3, reports Overflow, and one below the smallest subnormal gives 0.0. The last dividend is
// about 3.54e21, beyond 2^53, so converting it to a double first would already lose bits.
TEST(ArithFloats, BigIntegerQuotientIsExactThenRounded) {
  run({
      {"10^400 / 10^399", py_truediv, Big(pow10(400)), Big(pow10(399)), F(10.0)},
      {"10^400 / -10^399", py_truediv, Big(pow10(400)), Big(-pow10(399)), F(-10.0)},
      {"10^400 / 3", py_truediv, Big(pow10(400)), I(3), kOverflow},
      {"big / 0", py_truediv, Big(pow10(400)), I(0), kZeroDiv},
      {"0 / big", py_truediv, I(0), Big(pow10(30)), F(0.0)},
      {"1 / 10^400 underflows to zero", py_truediv, I(1), Big(pow10(400)), F(0.0)},
      // Dividing the two rounded doubles would give 3.5067077843091423e19.
      {"correctly rounded", py_truediv, Z("3541774862152233958146"), I(101), F(3.5067077843091427e19)},
  });
}

// A Fraction combined with an int, bool or big int stays an exact Fraction even when the result is
// whole: 1/2 * 2 gives Q(1, 1), not I(1). With a float the result is a float, and with a complex
// it is a complex. For example, 1/3 + 2^70 is (3 * 2^70 + 1) / 3.
TEST(ArithFractions, ExactStepsAndMixedWithFloats) {
  run({
      {"1/3 + 1", py_add, Q(1, 3), I(1), Q(4, 3)},
      {"1/2 * 2 stays a Fraction", py_mul, Q(1, 2), I(2), Q(1, 1)},
      {"1/2 - True", py_sub, Q(1, 2), B(true), Q(-1, 2)},
      {"1 / Fraction 2", py_truediv, I(1), Q(2, 1), Q(1, 2)},
      {"1/3 + 2^70", py_add, Q(1, 3), Big(pow2(70)), Q(pow2(70) * 3 + 1, 3)},
      {"1/2 / 0", py_truediv, Q(1, 2), I(0), kZeroDiv},
      {"1/2 / Fraction 0", py_truediv, Q(1, 2), Q(0, 1), kZeroDiv},
      {"1/2 + 0.25", py_add, Q(1, 2), F(0.25), F(0.75)},
      {"0.25 - 1/2", py_sub, F(0.25), Q(1, 2), F(-0.25)},
      {"1/2 * 0.5", py_mul, Q(1, 2), F(0.5), F(0.25)},
      {"1/2 / 0.0", py_truediv, Q(1, 2), F(0.0), kZeroDiv},
      {"1/2 + (1+1i)", py_add, Q(1, 2), C(1, 1), C(1.5, 1)},
      {"1/2 + 'a'", py_add, Q(1, 2), S("a"), operand("+")},
      {"1/2 - None", py_sub, Q(1, 2), None(), operand("-")},
  });
}

// The numerator and the denominator are each held to the same 4194304-bit bound as integer
// products. Dividing Q(1, 2^4194303) by 2 makes the denominator 2^4194304, which has 4194305 bits.
// In the last row both operands carry the widest allowed denominator, yet the difference must
// succeed as 0/1.
TEST(ArithFractions, PartsAreBoundedLikeIntegers) {
  // Without a bound, squaring a Fraction a few dozen times exhausts memory.
  run({
      {"num of 4194304 bits", py_mul, Q(pow2(4194302), 3), I(2), Q(pow2(4194303), 3)},
      {"num of 4194305 bits", py_mul, Q(pow2(4194303), 3), I(2), kBeyond},
      {"den of 4194305 bits", py_truediv, Q(1, pow2(4194303)), I(2), kBeyond},
      {"sum with a wider den", py_add, Q(1, pow2(4194303)), Q(1, 3), kBeyond},
      {"difference that reduces", py_sub, Q(1, pow2(4194303)), Q(1, pow2(4194303)), Q(0, 1)},
  });
}

// A real operand joins as a complex with a zero imaginary part. The product is (ac - bd) + (ad +
// bc)i, so (1+2i)(3+4i) = (3 - 8) + (4 + 6)i = -5+10i. The two error rows show that a text, a
// list, or a big int beyond the double range cannot act as a complex operand.
TEST(ArithComplex, ComponentsProductAndSmithQuotient) {
  run({
      {"(1+2i) + 1", py_add, C(1, 2), I(1), C(2, 2)},
      {"0.5 - (1+2i)", py_sub, F(0.5), C(1, 2), C(-0.5, -2)},
      {"(1+2i)(3+4i)", py_mul, C(1, 2), C(3, 4), C(-5, 10)},
      {"(1+2i) / 0", py_truediv, C(1, 2), I(0), kZeroDiv},
      {"(1+2i) / (0+0i)", py_truediv, C(1, 2), C(0, 0), kZeroDiv},
      {"1 / (0+1i)", py_truediv, I(1), C(0, 1), C(0, -1)},
      {"(4+2i) / 2", py_truediv, C(4, 2), I(2), C(2, 1)},
      // The naive formula overflows in c*c + d*d; Smith's does not.
      {"(1e300+1e300i) / itself", py_truediv, C(1e300, 1e300), C(1e300, 1e300), C(1, 0)},
      {"NaN divisor", py_truediv, C(1, 1), C(kNaN, 0), C(kNaN, kNaN)},
      {"complex + str", py_add, C(1, 2), S("a"), operand("+")},
      {"complex * list", py_mul, C(1, 2), L({I(1)}), operand("*")},
      // A big int beyond the double range gives no complex pair.
      {"complex - 2^1024", py_sub, C(1, 2), Big(pow2(1024)), operand("-")},
  });
}

// Negation flips the sign bit on every float row, zeros included. abs of a complex returns a float
// magnitude. An infinite part wins over NaN, but NaN with a finite part gives NaN. A magnitude
// above the double range reports Overflow; 1.5e308 * sqrt(2) is about 2.12e308.
TEST(ArithUnary, NegAndAbsByKind) {
  run({
      {"-0.0", py_neg, F(0.0), F(-0.0)},
      {"-(-0.0)", py_neg, F(-0.0), F(0.0)},
      {"-complex", py_neg, C(1, -2), C(-1, 2)},
      {"-Fraction", py_neg, Q(1, 2), Q(-1, 2)},
      {"-str", py_neg, S("a"), operand("unary -")},
      {"-None", py_neg, None(), operand("unary -")},
      {"-list", py_neg, L({}), operand("unary -")},
      {"abs(-2.5)", py_abs, F(-2.5), F(2.5)},
      {"abs(-0.0)", py_abs, F(-0.0), F(0.0)},
      {"abs(Fraction -1/2)", py_abs, Q(-1, 2), Q(1, 2)},
      {"abs(3+4i)", py_abs, C(3, 4), F(5.0)},
      {"abs(0+0i)", py_abs, C(0, 0), F(0.0)},
      {"abs(inf+NaN i)", py_abs, C(kInf, kNaN), F(kInf)},
      {"abs(NaN-inf i)", py_abs, C(kNaN, -kInf), F(kInf)},
      {"abs(NaN+1i)", py_abs, C(kNaN, 1), F(kNaN)},
      {"abs(1.5e308+1.5e308i)", py_abs, C(1.5e308, 1.5e308), kOverflow},
      {"abs(str)", py_abs, S("x"), operand("abs")},
      {"abs(None)", py_abs, None(), operand("abs")},
  });
  // The sign bit of a NaN flips too.
  auto neg_nan = py_neg(F(kNaN));
  // NaN never matches by value, so these two checks read the sign bit with std::signbit instead of
  // using a table row.
  ASSERT_TRUE(neg_nan.ok());
  EXPECT_TRUE(std::signbit(neg_nan.value().as_float()));
  auto abs_nan = py_abs(F(-kNaN));
  ASSERT_TRUE(abs_nan.ok());
  EXPECT_FALSE(std::signbit(abs_nan.value().as_float()));
}

// Each result is compared with EXPECT_EQ, so it must match to the last bit. The first five pairs
// test rounding. The next four have squares that fall below the subnormal range or above the
// double range; for example, 1e308 squared overflows, yet its magnitude of about 1.414e308 is
// finite.
TEST(ComplexAbs, CorrectlyRoundedWhereTheNaiveFormulaIsNot) {
  struct Case {
    double re, im, want;
  };
  const Case cases[] = {
      // sqrt(re*re + im*im) is one ulp off on all of these, the C library's
      // hypot on the last two.
      {68.249, 33.292, 75.936047204209942},
      {91.815, 88.266, 127.36122243838585},
      {1.944, 70.457, 70.483813638309883},
      {996.791, 398.214, 1073.3902773348566},
      {75.155, 920.874, 923.9357109133731},
      // Squares that would underflow or overflow.
      {3e-320, 4e-320, 4.999944335913415e-320},
      {5e-324, 5e-324, 5e-324},
      {1e-310, 2e-310, 2.2360679774997987e-310},
      {1e308, 1e308, 1.4142135623730951e308},
      {-3.0, 4.0, 5.0},
      {0.0, -7.0, 7.0},
  };
  // Both parts are printed on failure, since a row has no label.
  for (const auto& c : cases) EXPECT_EQ(complex_abs(c.re, c.im), c.want) << c.re << ", " << c.im;
}

// Only a true int repeats a sequence, on either side. Bools, floats, big ints, texts and tuples as
// the other operand are refused. A count of zero or below gives an empty sequence, and a multibyte
// UTF-8 text is repeated whole, byte for byte.
TEST(ArithSequences, RepetitionByAnIntOnly) {
  run({
      {"'ab' * 3", py_mul, S("ab"), I(3), S("ababab")},
      {"3 * 'ab'", py_mul, I(3), S("ab"), S("ababab")},
      {"'ab' * 0", py_mul, S("ab"), I(0), S("")},
      {"'ab' * -1", py_mul, S("ab"), I(-1), S("")},
      {"True * 'ab'", py_mul, B(true), S("ab"), operand("*")},
      {"'ab' * True", py_mul, S("ab"), B(true), operand("*")},
      {"'ab' * 2.0", py_mul, S("ab"), F(2.0), operand("*")},
      {"'ab' * 2^70", py_mul, S("ab"), Big(pow2(70)), operand("*")},
      {"'ab' * 'cd'", py_mul, S("ab"), S("cd"), operand("*")},
      {"[1, 2] * 2", py_mul, L({I(1), I(2)}), I(2), L({I(1), I(2), I(1), I(2)})},
      {"2 * [1]", py_mul, I(2), L({I(1)}), L({I(1), I(1)})},
      {"[1, 2] * 0", py_mul, L({I(1), I(2)}), I(0), L({})},
      {"[1] * -5", py_mul, L({I(1)}), I(-5), L({})},
      {"tuple * 2", py_mul, T({I(1)}), I(2), operand("*")},
      {"'é' * 2 keeps UTF-8", py_mul, S("\xc3\xa9"), I(2), S("\xc3\xa9\xc3\xa9")},
  });
}

// A repetition whose result would be too long fails with the "result too large" error. 'ab' *
// 2^40, for example, would need 2^41 bytes. An empty text or list times kMax still succeeds as
// empty, so the limit follows the result's length, not the count.
TEST(ArithSequences, OversizedResultsFailInOrder) {
  const PyError too_large = PyError::other("result too large");
  run({
      {"'ab' * 2^40", py_mul, S("ab"), I(std::int64_t(1) << 40), too_large},
      {"'x' * max", py_mul, S("x"), I(kMax), too_large},
      {"[1] * 2^40", py_mul, L({I(1)}), I(std::int64_t(1) << 40), too_large},
      {"'' * max", py_mul, S(""), I(kMax), S("")},
      {"[] * max", py_mul, L({}), I(kMax), L({})},
  });
}

// Concatenation joins lists only with lists and tuples only with tuples. Dicts and sets do not
// support +.
TEST(ArithSequences, ConcatenationMakesNewValues) {
  PyValue left = L({I(1)});
  PyValue tup = T({I(1)});
  run({
      {"'ab' + 'cd'", py_add, S("ab"), S("cd"), S("abcd")},
      {"[1] + [2]", py_add, left, L({I(2)}), L({I(1), I(2)})},
      {"list + itself", py_add, left, left, L({I(1), I(1)})},
      {"(1,) + (2,)", py_add, tup, T({I(2)}), T({I(1), I(2)})},
      {"[1] + (2,)", py_add, left, T({I(2)}), operand("+")},
      {"'a' + 1", py_add, S("a"), I(1), operand("+")},
      {"dict + dict", py_add, py_dict_new({}), py_dict_new({}), operand("+")},
      {"set + set", py_add, Set({}), Set({}), operand("+")},
  });
  // left was an operand in three rows, including left + left. A size of one shows that none of
  // them appended to it in place.
  EXPECT_EQ(left.list().items.size(), 1u);
  EXPECT_EQ(tup.tuple().items.size(), 1u);
  auto sum = py_add(left, L({}));
  ASSERT_TRUE(sum.ok());
  // Even with an empty right side, the sum is a distinct object rather than left itself.
  EXPECT_NE(sum.value().object(), left.object());
}

// Equality of the elements is py_eq: these need the comparison module.
TEST(ArithSequences, ListAndSetDifferenceIsASet) {
  // A list or set minus a list or set gives a set of the left side's distinct elements that py_eq
  // finds nowhere on the right. Here 2.0 removes 2, duplicates appear once, and 1, 1.0 and True
  // collapse to the first, 1.
  run({
      {"[1, 2, 2, 3] - [3]", py_sub, L({I(1), I(2), I(2), I(3)}), L({I(3)}), Set({I(1), I(2)})},
      {"{1, 2} - [2.0]", py_sub, Set({I(1), I(2)}), L({F(2.0)}), Set({I(1)})},
      {"[1, 1.0, True] - []", py_sub, L({I(1), F(1.0), B(true)}), L({}), Set({I(1)})},
      {"[] - {1}", py_sub, L({}), Set({I(1)}), Set({})},
      {"dict - dict", py_sub, py_dict_new({}), py_dict_new({}), operand("-")},
      {"list - tuple", py_sub, L({I(1)}), T({I(1)}), operand("-")},
  });
  // Both operands are the same object, and the result must still be the empty set.
  PyValue self = L({I(1), I(2)});
  EXPECT_OUTCOME(py_sub(self, self), Expected(Set({})));
}

}  // namespace
}  // namespace qv
