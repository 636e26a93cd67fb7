/*
 * Checks the math-function dispatcher py_math_call and the numeric helpers it relies on against
 * fixed tables of arguments with expected results or errors. Most tests build rows from the small
 * PyValue builders below. Each row goes through py_math_call, and the result is compared
 * bit-for-bit, within a relative tolerance, or against an exact PyError. Other tests call the
 * helpers directly with plain doubles: range checking, base-10 logarithm, scaled logarithm, sin of
 * pi times x, the Lanczos sum, and gamma. A final table checks that each directly bound function
 * agrees with the call by name for every sample argument kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "test_support/big_numbers.hpp"
#include "py/convert.hpp"
#include "py/repr.hpp"
#include "py/value.hpp"
#include "pymath/math_module.hpp"
#include "num/float_constants.hpp"
#include "num/log10_parts.hpp"

namespace qv {
namespace {

// These builders keep the case tables short: f wraps a double, i wraps a 64-bit integer and big
// wraps an arbitrary-precision integer.
PyValue f(double d) { return PyValue::flt(d); }
PyValue i(std::int64_t n) { return PyValue::integer(n); }
PyValue big(const mpz_class& z) { return py_int_from_bigint(z); }
// mpq_class's two-argument constructor does not reduce, so canonicalize runs first: frac(2, 8)
// becomes 1/4 and frac(1, -2) moves the sign to the numerator.
PyValue frac(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}

// Bit-for-bit: -0.0 differs from 0.0 and NaN matches NaN.
bool same_double(double a, double b) {
  // Two NaNs count as equal whatever their payload, and a NaN never equals a number.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // == alone treats -0.0 and 0.0 as equal, so the sign bit is compared as well; fabs(-0.0) must
  // give +0.0, not just something equal to zero.
  return a == b && std::signbit(a) == std::signbit(b);
}

// Exact when rel_tol is 0, else within rel_tol of the reference.
void expect_double(double got, double want, double rel_tol, const std::string& what) {
  if (rel_tol == 0.0) {
    EXPECT_TRUE(same_double(got, want)) << what << ": got " << got << ", want " << want;
  } else {
    // The allowed error scales with the expected value. For want 400.0 and rel_tol 1e-15 it is
    // 4e-13. A want of 0 with a nonzero tolerance therefore still demands exact equality.
    EXPECT_NEAR(got, want, rel_tol * std::fabs(want)) << what;
  }
}

// The shared error for arguments outside a function's domain, compared with EXPECT_EQ against what
// each call returns.
const PyError kDomain = PyError::value("math domain error");

// One row of a float table: the function name, its single argument, the expected double and the
// tolerance handed to expect_double.
struct FloatCase {
  const char* name;
  PyValue arg;
  double want;
  double rel_tol;  // 0: bit-exact
};

void check_float_cases(const std::vector<FloatCase>& cases) {
  for (const FloatCase& c : cases) {
    // The row index comes from the element's address within the vector, so a failure names its
    // row, as in "sqrt case 3".
    const std::string what = std::string(c.name) + " case " + std::to_string(&c - cases.data());
    PyResult r = py_math_call(c.name, c.arg);
    // ASSERT returns from check_float_cases at the first failing or non-float row, so later rows
    // of that table go unchecked.
    ASSERT_TRUE(r.ok()) << what << " failed with " << r.error().text;
    ASSERT_EQ(r.value().kind(), Kind::Float) << what;
    expect_double(r.value().as_float(), c.want, c.rel_tol, what);
  }
}

// Rows with tolerance 0 must match bit-for-bit, including the sign of zero and the limits at the
// infinities. For example, exp(-1000) underflows quietly to +0.0 instead of raising, and the log
// of True is 0.0 because a bool is taken as a number.
TEST(MathModule, SpecialValuesAndExactResults) {
  check_float_cases({
      {"sqrt", f(-0.0), -0.0, 0},  // -0.0 is not below zero
      {"sqrt", frac(1, 4), 0.5, 0},
      {"sqrt", i(16), 4.0, 0},
      {"sqrt", f(kInf), kInf, 0},
      {"exp", f(-1000), 0.0, 0},
      {"exp", f(kInf), kInf, 0},
      {"exp", f(-kInf), 0.0, 0},
      {"exp", f(kNaN), kNaN, 0},
      {"expm1", f(-kInf), -1.0, 0},
      {"sinh", f(-kInf), -kInf, 0},
      {"cosh", f(-kInf), kInf, 0},
      {"log", f(kInf), kInf, 0},
      {"log", PyValue::boolean(true), 0.0, 0},
      {"fabs", f(-0.0), 0.0, 0},
      {"radians", i(180), 3.141592653589793, 0},
      {"degrees", f(3.141592653589793), 180.0, 0},
      {"atan", f(kInf), 1.5707963267948966, 0},
      {"tanh", f(-kInf), -1.0, 0},
      {"erfc", f(kInf), 0.0, 0},
  });
}

// A NaN passes the "below the bound" domain tests and comes back as NaN.
TEST(MathModule, NaNPassesBoundTests) {
  // Every listed function must hand NaN back as NaN rather than fail. asin and acos are left out
  // because the Errors table expects them to reject NaN.
  std::vector<FloatCase> cases;
  for (const char* name : {"sqrt", "log", "log2", "log10", "log1p", "acosh", "atanh", "sin", "cos", "tan", "atan",
                           "exp", "expm1", "sinh", "cosh", "erf", "gamma", "lgamma", "fabs"})
    cases.push_back({name, f(kNaN), kNaN, 0});
  check_float_cases(cases);
}

TEST(MathModule, LogarithmsOfBigIntegers) {
  // These integers lie far outside the double range, yet their logarithms must still come out
  // finite. For example, log of 10^400 is 400·ln 10 ≈ 921.034, and log2 of 3·2^2000 is 2000 + log2
  // 3 ≈ 2001.585.
  mpz_class three_2000 = pow2(2000) * 3;
  check_float_cases({
      {"log", big(pow10(400)), 921.03403719761832, 1e-15},
      {"log10", big(pow10(400)), 400.0, 1e-15},
      {"log2", big(pow2(2000)), 2000.0, 0},
      {"log2", big(three_2000), 2001.5849625007211, 1e-15},
      // 2^1024 - 1 scales to a mantissa that rounds to 1: still exactly 1024.
      {"log2", big(pow2(1024) - 1), 1024.0, 0},
      {"log", big(pow2(1024) - 1), 709.78271289338397, 1e-15},
      // Within the double range the integer is converted first.
      {"log2", big(pow2(70)), 70.0, 0},
      {"log10", big(pow10(300)), 300.0, 1e-15},
  });
}

TEST(MathModule, GammaAndLogGamma) {
  // Integer arguments are exact factorials, as in gamma(5) = 4! = 24; the other rows allow 1e-15
  // or 1e-14. Past -200 the result is a zero with the true sign: -300.5 lies in (-301, -300),
  // where gamma is negative, and -201.5 in (-202, -201), where it is positive. Near zero gamma(x)
  // ≈ 1/x, so gamma(1e-300) ≈ 1e300 and lgamma(±1e-300) ≈ 300·ln 10 ≈ 690.78.
  check_float_cases({
      {"gamma", i(5), 24.0, 0},
      {"gamma", i(1), 1.0, 0},
      {"gamma", i(23), 1.1240007277776077e+21, 0},
      {"gamma", f(kInf), kInf, 0},
      {"gamma", f(-300.5), -0.0, 0},  // beyond -200: a zero of the right sign
      {"gamma", f(-201.5), 0.0, 0},
      {"gamma", f(1e-300), 1e300, 1e-15},
      {"gamma", f(-1e-300), -1e300, 1e-15},
      // Both forms of the Lanczos sum, both power branches and the reflection.
      {"gamma", f(0.5), 1.7724538509055159, 0},  // the Lanczos value, an ulp below the true one
      {"gamma", f(0.1), 9.5135076986687306, 1e-15},
      {"gamma", f(4.75), 16.586206539225941, 1e-15},
      {"gamma", f(5.5), 52.342777784553519, 1e-15},
      {"gamma", i(24), 2.5852016738884978e+22, 1e-15},
      {"gamma", f(150.5), 4.6610726270973782e+261, 1e-14},
      {"gamma", f(171.5), 9.483367566824799e+307, 1e-14},
      {"gamma", f(-0.5), -3.5449077018110322, 1e-15},
      {"gamma", f(-1.5), 2.3632718012073548, 1e-15},
      {"gamma", f(-2.25), -1.7428148657282527, 1e-15},
      {"gamma", f(-150.5), -4.4784476581506406e-264, 1e-14},
      {"gamma", f(1e-10), 9999999999.4227848, 1e-15},
      {"lgamma", i(1), 0.0, 0},
      {"lgamma", i(2), 0.0, 0},
      {"lgamma", f(kInf), kInf, 0},
      {"lgamma", f(-kInf), kInf, 0},
      {"lgamma", f(1e-300), 690.77552789821368, 1e-15},
      {"lgamma", f(-1e-300), 690.77552789821368, 1e-15},
      {"lgamma", f(-0.5), 1.2655121234846454, 1e-15},
      {"lgamma", f(-1.5), 0.86004701537648098, 1e-15},
      {"lgamma", f(-2.25), 0.55550154502064752, 1e-14},
      {"lgamma", i(3), 0.69314718055994529, 1e-15},
      {"lgamma", f(0.1), 2.252712651734206, 1e-15},
      {"lgamma", f(4.75), 2.8085714185757364, 1e-15},
      {"lgamma", i(100), 359.1342053695754, 1e-15},
      {"lgamma", f(150.5), 602.51395487058539, 1e-15},
      {"lgamma", i(100000), 1051287.7089736569, 1e-15},
      {"lgamma", f(-100.5), -364.90096830942736, 1e-14},
      {"lgamma", f(1e300), 6.8977552789821374e+302, 1e-15},
  });
}

TEST(MathModule, Predicates) {
  struct Case {
    const char* name;
    double x;
    bool want;
  };
  for (const Case& c : std::vector<Case>{{"isfinite", 1e308, true},
                                         {"isfinite", kInf, false},
                                         {"isfinite", kNaN, false},
                                         {"isinf", -kInf, true},
                                         {"isinf", kNaN, false},
                                         {"isnan", kNaN, true},
                                         {"isnan", 0.0, false}}) {
    // Each predicate must answer with a Bool rather than an Int, so the kind is asserted before
    // as_bool is read.
    PyResult r = py_math_call(c.name, f(c.x));
    ASSERT_TRUE(r.ok()) << c.name;
    ASSERT_EQ(r.value().kind(), Kind::Bool) << c.name;
    EXPECT_EQ(r.value().as_bool(), c.want) << c.name << "(" << c.x << ")";
  }
}

TEST(MathModule, RoundingGivesIntegers) {
  struct Case {
    const char* name;
    PyValue arg;
    mpz_class want;
  };
  // huge is 10^30, so (2·huge + 1)/2 is huge + 1/2. Its floor is huge and the ceil of its negative
  // is -huge, both beyond 64 bits and thus BigInt results.
  const mpz_class huge = pow10(30);
  // Expected values are mpz_class so that rows beyond 64 bits, such as floor(1e300) or
  // trunc(2^2000), compare exactly. mpz_class(1e300) takes the double's exact integer value.
  std::vector<Case> cases = {
      {"floor", f(2.5), 2},
      {"floor", f(-2.5), -3},
      {"ceil", f(-0.5), 0},
      {"trunc", f(-0.5), 0},
      {"ceil", f(2.000001), 3},
      {"trunc", f(-7.9), -7},
      {"floor", f(1e300), mpz_class(1e300)},
      {"ceil", f(-1e300), mpz_class(-1e300)},
      {"floor", f(9.3e18), mpz_class("9300000000000000000")},
      {"floor", f(-9223372036854775808.0), mpz_class("-9223372036854775808")},
      {"floor", PyValue::boolean(true), 1},
      {"floor", i(7), 7},
      {"ceil", i(-7), -7},
      {"trunc", big(pow2(2000)), pow2(2000)},  // beyond the double range, kept exact
      {"floor", frac(-7, 2), -4},
      {"ceil", frac(-7, 2), -3},
      {"trunc", frac(-7, 2), -3},
      {"ceil", frac(7, 2), 4},
      {"trunc", frac(7, 2), 3},
      {"floor", py_fraction_new(mpq_class(huge * 2 + 1, 2)), huge},
      {"ceil", py_fraction_new(mpq_class(-(huge * 2 + 1), 2)), -huge},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.name) + " case " + std::to_string(&c - cases.data());
    PyResult r = py_math_call(c.name, c.arg);
    ASSERT_TRUE(r.ok()) << what;
    const PyValue& v = r.value();
    // An integer that fits 64 bits must come back as an int, never a big int.
    if (mpz_fits_slong_p(c.want.get_mpz_t())) {
      ASSERT_EQ(v.kind(), Kind::Int) << what;
      EXPECT_EQ(v.as_int(), c.want.get_si()) << what;
    } else {
      ASSERT_EQ(v.kind(), Kind::BigInt) << what;
      EXPECT_EQ(v.bigint(), c.want) << what;
    }
  }
}

TEST(MathModule, Errors) {
  struct Case {
    const char* name;
    PyValue arg;
    PyError want;
  };
  // Each row must fail with exactly this PyError. The rows cover domain errors, overflow from
  // finite arguments, NaN or infinity converted to an integer, non-numeric arguments, and names
  // that are not recognised. 1.0000000000000002 is the next double above 1, just outside asin's
  // domain.
  std::vector<Case> cases = {
      {"sqrt", i(-1), kDomain},
      {"sqrt", f(-1e-300), kDomain},
      {"log", f(0.0), kDomain},
      {"log", f(-0.0), kDomain},
      {"log2", i(0), kDomain},
      {"log10", f(-1), kDomain},
      {"log", f(-kInf), kDomain},
      {"log1p", f(-1), kDomain},
      {"sin", f(kInf), kDomain},
      {"cos", f(-kInf), kDomain},
      {"tan", f(kInf), kDomain},
      {"asin", f(kNaN), kDomain},
      {"acos", f(kNaN), kDomain},
      {"asin", f(1.0000000000000002), kDomain},
      {"acos", i(-2), kDomain},
      {"acosh", f(0.5), kDomain},
      {"atanh", i(1), kDomain},
      {"atanh", i(-1), kDomain},
      // Logarithms of negative integers, in and beyond the double range.
      {"log", big(-pow10(400)), kDomain},
      {"log2", big(1 - pow2(1024)), kDomain},
      {"log10", big(-pow2(70)), kDomain},
      // Results beyond the double range from finite arguments.
      {"exp", i(710), PyError::overflow()},
      {"expm1", i(710), PyError::overflow()},
      {"sinh", f(711), PyError::overflow()},
      {"cosh", f(-711), PyError::overflow()},
      {"gamma", f(0.0), kDomain},
      {"gamma", f(-0.0), kDomain},
      {"gamma", i(-1), kDomain},
      {"gamma", f(-1e20), kDomain},
      {"gamma", f(-kInf), kDomain},
      {"gamma", f(171.7), PyError::overflow()},
      {"gamma", f(200.5), PyError::overflow()},
      {"gamma", f(5e-324), PyError::overflow()},  // 1/x is infinite
      {"lgamma", i(0), kDomain},
      {"lgamma", i(-2), kDomain},
      {"lgamma", f(1e308), PyError::overflow()},
      {"floor", f(kNaN), PyError::value("cannot convert float NaN to integer")},
      {"trunc", f(kNaN), PyError::value("cannot convert float NaN to integer")},
      {"ceil", f(kInf), PyError::overflow()},
      {"floor", f(-kInf), PyError::overflow()},
      // The float conversion's own errors pass through unchanged.
      {"sqrt", PyValue::none(), PyError::type("a number is required")},
      {"floor", PyValue::complex(1, 0), PyError::type("a number is required")},
      {"log", py_str_new("10"), PyError::type("a number is required")},
      {"sqrt", big(pow2(1024)), PyError::overflow()},
      // Names are matched exactly.
      {"hypot", f(3), PyError::unsupported("math.hypot")},
      {"Sqrt", f(4), PyError::unsupported("math.Sqrt")},
      {"sqrt ", f(4), PyError::unsupported("math.sqrt ")},
      {"", f(4), PyError::unsupported("math.")},
      {"isfinites", f(4), PyError::unsupported("math.isfinites")},
      {"pi", f(4), PyError::unsupported("math.pi")},
  };
  for (const Case& c : cases) {
    // The name is quoted in the label so that the empty name and the one with a trailing blank
    // stay visible in a failure.
    const std::string what = std::string("'") + c.name + "' case " + std::to_string(&c - cases.data());
    PyResult r = py_math_call(c.name, c.arg);
    ASSERT_FALSE(r.ok()) << what;
    EXPECT_EQ(r.error(), c.want) << what << ": got text '" << r.error().text << "'";
  }
}

TEST(MathCheckRange, OnlyFiniteArgumentsAreChecked) {
  struct Case {
    double r;
    bool finite;
    bool ok;
    PyError err;
  };
  // With finite set, a NaN result becomes a domain error and an infinite one an overflow error.
  // With it clear, the same values pass through unchanged, and 2.5 passes either way.
  for (const Case& c : std::vector<Case>{{kNaN, true, false, kDomain},
                                         {kInf, true, false, PyError::overflow()},
                                         {-kInf, true, false, PyError::overflow()},
                                         {kNaN, false, true, {}},
                                         {kInf, false, true, {}},
                                         {2.5, true, true, {}}}) {
    Result<double> r = math_check_range(c.r, c.finite);
    ASSERT_EQ(r.ok(), c.ok) << c.r << " finite=" << c.finite;
    // same_double lets a NaN that was passed through count as matching itself.
    if (c.ok)
      EXPECT_TRUE(same_double(r.value(), c.r));
    else
      EXPECT_EQ(r.error(), c.err);
  }
}

TEST(Log10Parts, SpecialValuesAndAccuracy) {
  struct Case {
    double x;
    double want;
    double rel_tol;
  };
  // Zero of either sign gives -inf, and any negative value gives NaN. The subnormal row checks an
  // input below the normal range, whose log10 is about -323.3, and the last row the smallest
  // normal double.
  for (const Case& c : std::vector<Case>{{0.0, -kInf, 0},
                                         {-0.0, -kInf, 0},
                                         {-1.0, kNaN, 0},
                                         {-kInf, kNaN, 0},
                                         {kInf, kInf, 0},
                                         {kNaN, kNaN, 0},
                                         {1.0, 0.0, 0},
                                         {2.0, 0.3010299956639812, 1e-16},
                                         {0.5, -0.3010299956639812, 1e-16},
                                         {1000.0, 3.0, 1e-15},
                                         {123.456, 2.0915122016277716, 1e-15},
                                         {1e-300, -300.0, 1e-15},
                                         {4.9406564584124654e-324, -323.30621534311581, 1e-15},  // subnormal
                                         {2.2250738585072014e-308, -307.65265556858878, 1e-15}}) {
    expect_double(log10_parts(c.x), c.want, c.rel_tol, "log10_parts(" + std::to_string(c.x) + ")");
  }
}

TEST(MathLogScaled, ChoosesTheBaseByName) {
  // The name picks the base: "log10" gives base 10 and "log" base e, while "log2" and any other
  // name give base 2, as the last line shows with 0.25 → -2.
  EXPECT_NEAR(math_log_scaled("log10", 0.5), -0.3010299956639812, 1e-16);
  EXPECT_NEAR(math_log_scaled("log", 0.5), -0.6931471805599453, 1e-16);
  EXPECT_EQ(math_log_scaled("log2", 0.5), -1.0);
  EXPECT_EQ(math_log_scaled("other", 0.25), -2.0);
}

TEST(SinPi, ExactAtQuarterTurnsAndOdd) {
  struct Case {
    double x;
    double want;
  };
  // Half-integers must give exactly ±1 and integers exactly +0.0, which sin(M_PI * x) would not
  // give once pi*x is rounded. The sign follows sin with period 2: -301.5 + 302 = 0.5 gives 1, and
  // -300.5 + 302 = 1.5 gives -1.
  for (const Case& c : std::vector<Case>{{0.5, 1.0},
                                         {1.5, -1.0},
                                         {-0.5, -1.0},
                                         {-1.5, 1.0},
                                         {2.5, 1.0},
                                         {-301.5, 1.0},
                                         {-300.5, -1.0},
                                         {1.0, 0.0},
                                         {2.0, 0.0}}) {
    EXPECT_TRUE(same_double(sin_pi(c.x), c.want)) << "sin_pi(" << c.x << ") = " << sin_pi(c.x);
  }
  // Away from the quarter turns only closeness is asked: 0.25, -1.25 and 1.75 all lie at ±√2/2.
  EXPECT_NEAR(sin_pi(0.25), 0.70710678118654752, 2e-16);
  EXPECT_NEAR(sin_pi(-1.25), 0.70710678118654752, 2e-16);
  EXPECT_NEAR(sin_pi(1.75), -0.70710678118654752, 2e-16);
}

// The two evaluation forms meet at x = 5: a coefficient out of place in
// either one shows as a jump there.
TEST(LanczosSum, FormsAgreeAtTheSwitch) {
  // nextafter toward 0 gives the largest double below 5, which falls on the other side of the
  // switch between the two forms.
  const double below = lanczos_sum(std::nextafter(5.0, 0.0));
  const double at = lanczos_sum(5.0);
  EXPECT_NEAR(below, at, 1e-13 * at);
  // gamma(5) = lanczos_sum(5) / exp(5 + h) * (5 + h)^4.5
  const double y = 5.0 + 5.524680040776729583740234375;
  // The formula must rebuild gamma(5) = 24 from the raw sum within 1e-12, tying the sum's
  // coefficients to the gamma result.
  EXPECT_NEAR(at / std::exp(y) * std::pow(y, 4.5), 24.0, 1e-12);
}

// Each function bound once is py_math_call of its name: the same value of the
// same kind, or the same error, for every kind of argument the call treats
// apart (a big integer beyond the double range, a Fraction, a bool, a text).
TEST(MathModule, EachBoundFunctionIsTheCallOfItsName) {
  struct Bound {
    const char* name;
    PyResult (*fn)(const PyValue&);
  };
  // Each row pairs a name with its directly bound function, which must behave exactly like
  // py_math_call of that name.
  const Bound functions[] = {
      {"sqrt", py_math_sqrt},   {"exp", py_math_exp},       {"expm1", py_math_expm1}, {"log", py_math_log},
      {"log1p", py_math_log1p}, {"lgamma", py_math_lgamma}, {"erf", py_math_erf},
      {"erfc", py_math_erfc},   {"isfinite", py_math_isfinite},
  };
  // The samples cover each kind the call treats separately: ordinary and special floats, small
  // ints, Fractions, integers far beyond the double range of both signs, a bool, a string and
  // None.
  const PyValue arguments[] = {
      f(0.25),  f(-1.0),          f(-0.0),           f(710.0),           f(kNaN),
      f(kInf),  f(-kInf),         i(0),              i(4),               frac(1, 4),
      frac(-7, 2), big(pow10(400)), big(-pow10(400)), PyValue::boolean(true), py_str_new("x"),
      PyValue::none(),
  };
  for (const Bound& b : functions) {
    for (const PyValue& x : arguments) {
      const std::string what = std::string(b.name) + "(" + py_repr(x) + ")";
      const PyResult got = b.fn(x);
      const PyResult want = py_math_call(b.name, x);
      // Success and failure must agree first. On failure only the errors are compared, as there is
      // no value to read.
      ASSERT_EQ(got.ok(), want.ok()) << what;
      if (!want.ok()) {
        EXPECT_EQ(got.error(), want.error()) << what;
        continue;
      }
      EXPECT_EQ(got.value().kind(), want.value().kind()) << what;
      // Values are compared through their repr, so a NaN matches a NaN, which == on doubles would
      // not allow.
      EXPECT_EQ(py_repr(got.value()), py_repr(want.value())) << what;
    }
  }
}

TEST(MathGamma, DirectCallsReportDomainAndOverflow) {
  // These take a plain double and report errors through their result without any name lookup.
  // lgamma(2) is exactly 0 because gamma(2) = 1, and gamma(6) = 5! = 120.
  EXPECT_EQ(math_gamma(-3.0).error(), kDomain);
  EXPECT_EQ(math_gamma(172.0).error(), PyError::overflow());
  EXPECT_EQ(math_lgamma(-3.0).error(), kDomain);
  EXPECT_EQ(math_lgamma(2.0).value(), 0.0);
  EXPECT_EQ(math_gamma(6.0).value(), 120.0);
}

}  // namespace
}  // namespace qv
