/*
 * Checks the arithmetic operators and powers when one operand is a multiprecision float (mpf).
 * Each test builds OpCase tables through mpf_case or plain_case and passes them to run. run
 * applies the operator and expects either an mpf of a given value and precision or a plain
 * outcome. ScopedMpfPrecisionForTests sets the working precision for each test. At the default 53
 * bits the results come back as doubles; at 54 bits and above they stay mpf values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "py/arith.hpp"
#include "py/mpf_precision.hpp"
#include "py/mpf_test_values.hpp"
#include "py/power.hpp"
#include "test_support/exact_match.hpp"
#include "test_support/value_builders.hpp"

namespace qv {
namespace {

using namespace test_support;
using mpf_test::is_mpf;
using mpf_test::M;
using mpf_test::num;

using BinaryOp = std::function<PyResult(const PyValue&, const PyValue&)>;

// Expected whenever a non-whole exponent meets a base that is negative, and -0 and -inf count as
// negative here.
const PyError kNegativeBase = PyError::unsupported("a complex power (mpc) of a negative mpf");

// NaN, the infinities and zeros keep the working bits they were computed at
// (118 at 54 bits of precision): rounding copies them unchanged.
// A case wants a multiprecision float (`mpf`, read at `bits`), or else the
// plain outcome `other`.
struct OpCase {
  const char* what;
  BinaryOp op;
  PyValue a, b;
  const char* mpf;
  mpfr_prec_t bits;
  Expected other = PyValue();
};

// When c.mpf is set, the text is parsed at c.bits and compared with is_mpf; otherwise the whole
// outcome, value or error, is compared with c.other.
void run(const std::vector<OpCase>& cases) {
  for (const auto& c : cases) {
    const PyResult r = c.op(c.a, c.b);
    if (c.mpf)
      EXPECT_TRUE(is_mpf(r, num(c.mpf, c.bits).get())) << c.what;
    else
      EXPECT_OUTCOME(r, c.other) << c.what;
  }
}

// other keeps its empty default, which run ignores because want is non-null.
OpCase mpf_case(const char* what, BinaryOp op, PyValue a, PyValue b, const char* want, mpfr_prec_t bits) {
  return {what, std::move(op), std::move(a), std::move(b), want, bits};
}

// The nullptr and 0 bits send run to the plain-outcome branch.
OpCase plain_case(const char* what, BinaryOp op, PyValue a, PyValue b, Expected want) {
  return {what, std::move(op), std::move(a), std::move(b), nullptr, 0, std::move(want)};
}

TEST(MpfOperators, GiveFloatsAtTheDefaultPrecision) {
  ASSERT_EQ(mpf_precision(), 53u);
  // 1 + 3·2^-54 lies above the halfway point 2^-53 between 1 and the next double, so it rounds up
  // to 1 + 2^-52 = 1.0000000000000002.
  run({
      plain_case("1/3 at 117 bits, then to a double", py_truediv, M("1"), I(3), F(1.0 / 3.0)),
      plain_case("3 * (1/3 at 64 bits)", py_mul, M("3"), Q(1, 3), F(1.0)),
      plain_case("an mpf with a Fraction", py_add, M("0.5"), Q(1, 4), F(0.75)),
      plain_case("inf - inf", py_sub, M("@inf@"), F(kInf), F(kNaN)),
      plain_case("a whole power", py_pow, M("-8"), I(3), F(-512.0)),
      plain_case("2 ** 0.5", py_pow, F(2.0), M("0.5"), F(1.4142135623730951)),
      // 1 + 2^-53 exactly at 117 bits is a tie for the double: kept even.
      plain_case("1 + 2^-53", py_add, M("1"), F(0x1p-53), F(1.0)),
      plain_case("1 + 3 * 2^-54", py_add, M("1"), F(0x1.8p-53), F(1.0000000000000002)),
  });
}

TEST(MpfOperators, RoundHalfToEvenAtTheWorkingPrecision) {
  const ScopedMpfPrecisionForTests precision(54);
  // At 54 bits the last kept bit of 1 is 2^-53. 1 + 2^-54 is half of it, a tie that stays at the
  // even 1. 1 + 1.5·2^-54 is past half and rounds up to 1 + 2^-53. A zero or -0.0 divisor gives
  // ZeroDivision rather than an infinity or NaN.
  run({
      mpf_case("1 + 2^-54 is a tie: kept even", py_add, M("1"), F(0x1p-54), "1", 54),
      mpf_case("1 + 1.5 * 2^-54 rounds up", py_add, M("1"), F(0x1.8p-54), "0x1.00000000000008p0", 54),
      mpf_case("1 - 2^-56 rounds back to 1", py_sub, I(1), M("0x1p-56"), "1", 54),
      mpf_case("3 * (1/3 at 64 bits)", py_mul, M("3"), Q(1, 3), "1", 54),
      mpf_case("1 / 3", py_truediv, M("1"), I(3), "0x1.55555555555558p-2", 54),
      mpf_case("a big int beyond 64 bits", py_add, M("0"), P2(65, 6), "0x20000000000000008", 54),
      mpf_case("division by infinity", py_truediv, M("1"), F(kInf), "0", 118),
      mpf_case("division by NaN", py_truediv, M("1"), M("@nan@"), "@nan@", 118),
      plain_case("division by zero", py_truediv, M("1"), I(0), PyError::zero_division()),
      plain_case("division by -0.0", py_truediv, M("1"), F(-0.0), PyError::zero_division()),
      plain_case("division of zero by zero", py_truediv, M("0"), M("-0"), PyError::zero_division()),
  });
}

// Text, None, lists and tuples give a type error naming the operator in either operand order.
// Complex operands are computed anyway, e.g. 1 + (1+2j) = 2+2j.
TEST(MpfOperators, RefuseOtherKindsAndLeaveComplexNumbersToTheRuntime) {
  const ScopedMpfPrecisionForTests precision(54);
  const auto refusal = [](const char* op) { return PyError::type(std::string("unsupported operand type(s) for ") + op); };
  run({
      plain_case("mpf + 'a'", py_add, M("1"), S("a"), refusal("+")),
      plain_case("'a' * mpf", py_mul, S("a"), M("1"), refusal("*")),
      plain_case("mpf - None", py_sub, M("1"), None(), refusal("-")),
      plain_case("mpf / [1]", py_truediv, M("1"), L({I(1)}), refusal("/")),
      plain_case("mpf ** (1,)", py_pow, M("1"), T({I(1)}), refusal("**")),
      plain_case("mpf + complex", py_add, M("1"), C(1, 2), C(2, 2)),
      plain_case("complex * mpf", py_mul, C(0, 1), M("2"), C(0, 2)),
  });
}

// Whole exponents use the integer power, whether given as int, integral float or an mpf on either
// side, so negative bases work. (-1) ** 999999999 is odd and gives -1, and 0 to a negative power
// gives ZeroDivision.
TEST(MpfPower, WholeExponentsUseTheIntegerPower) {
  const ScopedMpfPrecisionForTests precision(54);
  run({
      mpf_case("(-8) ** 3", py_pow, M("-8"), I(3), "-512", 54),
      mpf_case("-8 ** mpf 3", py_pow, I(-8), M("3"), "-512", 54),
      mpf_case("2 ** -2", py_pow, M("2"), I(-2), "0.25", 54),
      mpf_case("3 ** -1", py_pow, M("3"), F(-1.0), "0x1.55555555555558p-2", 54),
      mpf_case("(-1) ** 999999999", py_pow, M("-1"), F(999999999.0), "-1", 54),
      mpf_case("NaN ** 0", py_pow, M("@nan@"), I(0), "1", 54),
      mpf_case("(-inf) ** 3", py_pow, M("-@inf@"), I(3), "-@inf@", 118),
      mpf_case("(-0) ** 2", py_pow, M("-0"), I(2), "0", 118),
      mpf_case("(-0) ** 3", py_pow, M("-0"), I(3), "-0", 118),
      plain_case("0 ** -2", py_pow, M("0"), I(-2), PyError::zero_division()),
      plain_case("int 0 ** mpf -2", py_pow, I(0), M("-2"), PyError::zero_division()),
      plain_case("(-0) ** -1", py_pow, M("-0"), I(-1), PyError::zero_division()),
  });
}

// For non-whole exponents, +0 ** 0.5 is 0 but -0 ** 0.5 is refused. A whole exponent of 1e9 is
// refused with a negative base, while 999999999 was accepted by the integer power above. 2 ** 2^31
// overflows to inf.
TEST(MpfPower, OtherExponentsNeedABaseThatIsNotNegative) {
  const ScopedMpfPrecisionForTests precision(54);
  run({
      mpf_case("2 ** 0.5", py_pow, M("2"), F(0.5), "0x1.6a09e667f3bcc8p0", 54),
      mpf_case("+0 ** NaN", py_pow, M("0"), F(kNaN), "0", 118),
      mpf_case("+0 ** inf", py_pow, M("0"), F(kInf), "0", 118),
      mpf_case("+0 ** 0.5", py_pow, M("0"), F(0.5), "0", 118),
      mpf_case("inf ** 0.5", py_pow, M("@inf@"), F(0.5), "@inf@", 118),
      mpf_case("NaN ** 0.5", py_pow, M("@nan@"), F(0.5), "@nan@", 118),
      mpf_case("2 ** 2^31 overflows", py_pow, M("2"), F(2147483648.0), "@inf@", 118),
      plain_case("+0 ** -inf", py_pow, M("0"), F(-kInf), PyError::zero_division()),
      plain_case("+0 ** -0.5", py_pow, M("0"), F(-0.5), PyError::zero_division()),
      plain_case("(-8) ** (1/3)", py_pow, M("-8"), Q(1, 3), kNegativeBase),
      plain_case("(-0) ** 0.5", py_pow, M("-0"), F(0.5), kNegativeBase),
      plain_case("(-0) ** NaN", py_pow, M("-0"), F(kNaN), kNegativeBase),
      plain_case("(-inf) ** 0.5", py_pow, M("-@inf@"), F(0.5), kNegativeBase),
      plain_case("(-2) ** 1e9 is beyond the integer power", py_pow, M("-2"), F(1e9), kNegativeBase),
  });
}

TEST(MpfPower, SquareRootOfTwoAtSeveralPrecisions) {
  for (unsigned p : {54u, 64u, 113u, 256u}) {
    const ScopedMpfPrecisionForTests precision(p);
    MpfNum want(p);
    // MPFR's square root, rounded to nearest at p bits, is the reference, so the power must match
    // it bit for bit at every precision.
    mpfr_sqrt_ui(want.get(), 2, MPFR_RNDN);
    EXPECT_TRUE(is_mpf(py_pow(M("2"), F(0.5)), want.get())) << p << " bits";
  }
}

TEST(MpfPower, ExponentsReachTheSigned32BitRange) {
  // 4 ** 999999999 = 2^1999999998 lies beyond MPFR's default exponent range
  // but within the layer's 32-bit exponents: a finite value.
  const ScopedMpfPrecisionForTests precision(54);
  const PyResult r = py_pow(M("4"), I(999999999));
  ASSERT_TRUE(r && r.value().is(Kind::Mpf));
  mpfr_srcptr v = mpf_of(r.value());
  ASSERT_TRUE(mpfr_regular_p(v));
  // MPFR keeps the mantissa in [0.5, 1), so 2^1999999998 = 0.5 · 2^1999999999 and the exponent
  // reads 1999999999.
  EXPECT_EQ(mpfr_get_exp(v), 1999999999);
  EXPECT_EQ(mpfr_get_prec(v), 54);
}

// The results keep the input's 70 or 100 bits rather than the working precision, and negating +0
// gives -0.
TEST(MpfUnary, NegationAndAbsKeepTheValueAndItsPrecision) {
  EXPECT_TRUE(is_mpf(py_neg(M("1.5", 70)), num("-1.5", 70).get()));
  EXPECT_TRUE(is_mpf(py_neg(M("0", 70)), num("-0", 70).get()));
  EXPECT_TRUE(is_mpf(py_abs(M("-@inf@", 70)), num("@inf@", 70).get()));
  EXPECT_TRUE(is_mpf(py_abs(M("-0.1", 100)), num("0.1", 100).get()));
}

}  // namespace
}  // namespace qv
