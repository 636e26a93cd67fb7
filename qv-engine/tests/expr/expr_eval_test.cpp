/*
 * Table-driven checks of the expression evaluators: complex evaluation, evaluation with an
 * absolute error bound, the real Lambert W branches, the complex power rules, decimal magnitudes,
 * sign and determination tests, and the search for log1p. The helpers below build Expr trees
 * directly, so shapes the parser might not produce, such as empty sums, zero-argument calls or
 * chains far past the nesting limit, can still be tested. Each case carries a label that
 * SCOPED_TRACE attaches to any failure. Both evaluators share one set of refusal messages, and
 * every walker must stop at the same depth limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "expr/complex_functions.hpp"
#include "expr/contains_log1p.hpp"
#include "expr/eval_bounded.hpp"
#include "expr/eval_complex.hpp"
#include "expr/expr_magnitude.hpp"
#include "expr/expr_sign.hpp"
#include "expr/lambert_w.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {
// One unit of relative rounding, 2^-52; each numeric leaf in the bound tests carries |value| * u,
// so num(3) expects 3u.
constexpr double u = 0x1p-52;

Expr num(double v) { return Expr::number(v); }
Expr sym(const char* s) { return Expr::symbol(s); }
Expr cplx(double re, double im) { return Expr::complex(re, im); }
Expr rat(double p, double q) { return Expr::rational(p, q); }
Expr pw(Expr b, Expr x) { return Expr::power(std::move(b), std::move(x)); }
// Wraps a single argument, which covers every function these tests call; a zero-argument call is
// built with Expr::call directly.
Expr call(ExprFunc f, Expr a) {
  std::vector<Expr> args;
  args.push_back(std::move(a));
  return Expr::call(f, std::move(args));
}
template <class... E>
Expr sum(E... terms) {
  std::vector<Expr> v;
  (v.push_back(std::move(terms)), ...);
  return Expr::sum(std::move(v));
}
template <class... E>
Expr prod(E... factors) {
  std::vector<Expr> v;
  (v.push_back(std::move(factors)), ...);
  return Expr::product(std::move(v));
}
// Negation is built as a product with -1, so sign and magnitude tests go through the product
// rules.
Expr neg(Expr e) { return prod(num(-1), std::move(e)); }

// Relative closeness that also accepts equal infinities and two NaNs.
bool close(double got, double want, double rel) {
  // Infinities and zero must match exactly, because a relative tolerance around them is either
  // infinite or zero.
  if (std::isnan(want)) return std::isnan(got);
  if (std::isinf(want) || want == 0.0) return got == want;
  // With rel 0 this reduces to exact equality, which is how a row asks for bit-for-bit agreement.
  return std::fabs(got - want) <= rel * std::fabs(want);
}

struct ValueCase {
  const char* what;
  Expr tree;
  double re, im;
  double rel;  // 0: bit for bit
};

TEST(ExprEval, ComplexValues) {
  // neg gives the cube-root case a negative base through a symbol rather than a literal.
  const SymbolValues values{{"x", 3.0}, {"neg", -8.0}};
  const ValueCase cases[] = {
      {"number", num(2.5), 2.5, 0, 0},
      {"rational", rat(1, 4), 0.25, 0, 0},
      {"complex", cplx(1, -2), 1, -2, 0},
      {"symbol", sym("x"), 3, 0, 0},
      {"empty sum", Expr::sum({}), 0, 0, 0},
      {"empty product", Expr::product({}), 1, 0, 0},
      {"sum", sum(num(1), cplx(0, 2), sym("x")), 4, 2, 0},
      {"complex product", prod(cplx(1, 2), cplx(3, 4)), -5, 10, 0},
      {"real cube root", pw(num(8), rat(1, 3)), 2, 0, 0},
      {"real reciprocal cube root", pw(num(8), rat(-1, 3)), 0.5, 0, 0},
      // a negative base takes the principal complex cube root, not -2
      {"principal cube root", pw(sym("neg"), rat(1, 3)), 1, 1.7320508075688772, 1e-15},
      {"negative square root", pw(num(-4), num(0.5)), 1.2246467991473532e-16, 2, 1e-15},
      {"whole power of a negative", pw(num(-2), num(3)), -8, 0, 0},
      {"zero to a negative power", pw(num(0), num(-1)), kInf, 0, 0},
      {"zero to a positive power", pw(num(0), num(2.5)), 0, 0, 0},
      {"zero to a complex power", pw(num(0), cplx(-1, 1)), kNaN, 0, 0},
      {"power overflows", pw(num(10), num(400)), kInf, 0, 0},
      // log of a power never forms the power
      {"log of a huge power", call(ExprFunc::Log, pw(num(10), num(400))), 921.0340371976183, 0, 1e-15},
      {"log of a negative", call(ExprFunc::Log, num(-1)), 0, 3.141592653589793, 0},
      {"log of zero", call(ExprFunc::Log, num(0)), -kInf, 0, 0},
      {"sinh reads the real part only", call(ExprFunc::Sinh, cplx(0, 1)), 0, 0, 0},
      {"atan", call(ExprFunc::Atan, num(1)), 0.7853981633974483, 0, 0},
      {"tan", call(ExprFunc::Tan, num(1)), 1.5574077246549023, 0, 1e-15},
      {"asin inside", call(ExprFunc::Asin, num(0.5)), 0.5235987755982989, 0, 0},
      {"asin outside", call(ExprFunc::Asin, num(2)), 1.5707963267948966, -1.3169578969248168, 1e-15},
      {"acos outside", call(ExprFunc::Acos, num(2)), 0, 1.3169578969248168, 1e-15},
      {"expm1 of a tiny value", call(ExprFunc::Expm1, num(1e-10)), 1.00000000005e-10, 0, 0},
      {"log1p below -1", call(ExprFunc::Log1p, num(-2)), 0, 3.141592653589793, 0},
      {"abs", call(ExprFunc::Abs, cplx(3, 4)), 5, 0, 0},
      {"exp of a complex", call(ExprFunc::Exp, cplx(0, 3.141592653589793)), -1, 1.2246467991473532e-16, 1e-15},
      {"lambert w", call(ExprFunc::LambertW, num(1)), 0.5671432904097838, 0, 0},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = eval_complex(c.tree, values);
    ASSERT_TRUE(got.ok()) << got.error().text;
    EXPECT_TRUE(close(got.value().re, c.re, c.rel)) << got.value().re;
    // Whenever the expected imaginary part is zero, close already demands an exact zero, so real
    // results must carry no stray imaginary rounding.
    if (c.rel == 0 || c.im == 0) EXPECT_TRUE(close(got.value().im, c.im, 0)) << got.value().im;
    else EXPECT_TRUE(close(got.value().im, c.im, c.rel)) << got.value().im;
  }
}

// Each tree must be refused by both evaluators with the same ValueError text, including a missing
// symbol nested inside a product and a complex atan whose imaginary part is only 1e-300.
TEST(ExprEval, Errors) {
  const SymbolValues values{{"x", 0.5}};
  const struct {
    Expr tree;
    const char* text;
  } cases[] = {
      {sym("y"), "no value for y"},
      {sum(num(1), prod(num(2), sym("missing"))), "no value for missing"},
      {call(ExprFunc::Atan, cplx(1, 1e-300)), "complex atan"},
      {call(ExprFunc::LambertW, cplx(0.5, 1e-3)), "LambertW of a complex number"},
      {call(ExprFunc::LambertW, num(kNaN)), "LambertW of NaN"},
      {call(ExprFunc::LambertW, num(-0.5)), "LambertW below -1/e has no real value"},
      {call(ExprFunc::LambertWLower, sym("x")), "the lower branch of LambertW is real only for -1/e <= x < 0"},
      {Expr::call(ExprFunc::Sin, {}), "sin needs an argument"},
  };
  for (const auto& c : cases) {
    const auto complex = eval_complex(c.tree, values);
    ASSERT_FALSE(complex.ok()) << c.text;
    EXPECT_EQ(complex.error(), PyError::value(c.text));
    const auto bounded = eval_bounded(c.tree, values);
    ASSERT_FALSE(bounded.ok()) << c.text;
    EXPECT_EQ(bounded.error(), PyError::value(c.text));
  }
}

// Tabled points are compared exactly; -0.36787944117144233 is -1/e rounded, and both branches must
// return exactly -1 there.
TEST(ExprEval, LambertW) {
  const struct {
    double x;
    bool lower;
    double want;
  } cases[] = {
      {-0.36787944117144233, false, -1},  // 1 + e*x is just below 0
      {-0.36787944117144233, true, -1},
      {1, false, 0.5671432904097838},
      {-0.1, false, -0.11183255915896297},
      {-0.1, true, -3.577152063957297},
      {0, false, 0},
      {kInf, false, kInf},
  };
  for (const auto& c : cases) {
    const auto w = lambert_w(c.x, c.lower);
    ASSERT_TRUE(w.ok()) << c.x << " " << w.error().text;
    EXPECT_EQ(w.value(), c.want) << c.x << (c.lower ? " lower" : "");
  }
  // Away from the tabled points the result must solve w e^w = x, on both
  // sides of the series' switch-over near the branch point and far out.
  for (double x : {-0.36787944, -0.3678794411, -0.3, -1e-300, 2.5, 3.0, 1e5, 1e300}) {
    for (bool lower : {false, true}) {
      // The lower branch is defined only for negative x, so non-negative points test the principal
      // branch alone.
      if (lower && x >= 0) continue;
      const auto w = lambert_w(x, lower);
      ASSERT_TRUE(w.ok()) << x << " " << w.error().text;
      // The tolerance scales with |x|, so for x = -1e-300 the product must land within 1e-308.
      EXPECT_NEAR(w.value() * std::exp(w.value()), x, std::fabs(x) * 1e-8) << x;
      // The principal branch never goes below -1 and the lower branch never goes above it; this
      // separates the two even where their values are close.
      EXPECT_TRUE(lower ? w.value() <= -1 : w.value() >= -1) << x;
    }
  }
}

// -inf counts as below -1/e, and both zero and +inf fall outside the lower branch's range.
TEST(ExprEval, LambertWRefusals) {
  const struct {
    double x;
    bool lower;
    const char* text;
  } cases[] = {
      {kNaN, false, "LambertW of NaN"},
      {-0.5, false, "LambertW below -1/e has no real value"},
      {-0.5, true, "LambertW below -1/e has no real value"},
      {-kInf, false, "LambertW below -1/e has no real value"},
      {0, true, "the lower branch of LambertW is real only for -1/e <= x < 0"},
      {kInf, true, "the lower branch of LambertW is real only for -1/e <= x < 0"},
  };
  for (const auto& c : cases) {
    const auto w = lambert_w(c.x, c.lower);
    ASSERT_FALSE(w.ok()) << c.x;
    EXPECT_EQ(w.error(), PyError::value(c.text));
  }
}

// A real base with a whole exponent uses real pow, giving exactly 0.25 for (-2)^-2 and 1 for 0^0.
// A non-real base goes through the logarithm even for a whole exponent, which leaves the 1.2e-16
// imaginary part on i^2. A zero base gives 0 for a positive real part, inf for a negative real
// exponent, and NaN for a purely imaginary one.
TEST(ExprEval, ComplexPowerRules) {
  const struct {
    ComplexValue z, w, want;
  } cases[] = {
      {{2, 0}, {-1, 0}, {0.5, 0}},
      {{-2, 0}, {-2, 0}, {0.25, 0}},         // whole exponent: real pow
      {{0, 0}, {0, 0}, {1, 0}},              // a whole exponent: pow(0, 0)
      {{0, 0}, {-0.5, 0}, {kInf, 0}},
      {{-8, 0}, {1.0 / 3.0, 0}, {1, 1.7320508075688772}},
      {{0, 0}, {1, 2}, {0, 0}},
      {{0, 0}, {0, 1}, {kNaN, 0}},
      {{0, 1}, {2, 0}, {-1, 1.2246467991473532e-16}},  // i^2 through the logarithm
      {{kNaN, 0}, {2, 0}, {kNaN, 0}},
  };
  for (const auto& c : cases) {
    const ComplexValue got = complex_pow(c.z, c.w);
    EXPECT_TRUE(close(got.re, c.want.re, 1e-15)) << got.re;
    EXPECT_TRUE(close(got.im, c.want.im, 1e-15)) << got.im;
  }
}

// err is the expected absolute error bound on value.
struct BoundCase {
  const char* what;
  Expr tree;
  double value;
  double err;
};

// x = 4 lets the log row show the derivative term 4u / 4.
TEST(ExprEval, ErrorBounds) {
  const SymbolValues values{{"x", 4.0}};
  // The empty sum is exact with zero error, but the empty product still carries u. Sums add the
  // leaves' errors plus the rounding of the result: 1u + 2u + 3u = 6u. Products add relative
  // errors: three u's on 6.
  const BoundCase cases[] = {
      {"number", num(3), 3, 3 * u},
      {"symbol", sym("x"), 4, 4 * u},
      {"rational", rat(1, 4), 0.25, 0.25 * u},
      {"empty sum", Expr::sum({}), 0, 0},
      {"empty product", Expr::product({}), 1, u},
      // the leaves' errors plus the rounding of the result
      {"sum", sum(num(1), num(2)), 3, 6 * u},
      {"cancelling sum", sum(num(1), num(-1)), 0, 2 * u},
      // all of the error comes from the zero factor: 2u * 3
      {"zero factor", prod(sum(num(1), num(-1)), num(3)), 0, 1.3322676295501878e-15},
      {"product", prod(num(2), num(3)), 6, 6 * (u + u + u)},
      {"power", pw(num(4), num(0.5)), 2, 2 * u + (0.5 * u * std::log(4.0) + 4 * u * 0.5 / 4) * 2},
      // a negative power of a base that cannot be told from zero
      {"unbounded reciprocal", pw(sum(num(1), num(-1)), num(-1)), kInf, kInf},
      {"exp", call(ExprFunc::Exp, num(1)), 2.718281828459045, u * 2.718281828459045 + 2.718281828459045 * 0x1p-51},
      {"log", call(ExprFunc::Log, sym("x")), 1.3862943611198906, 4 * u / 4 + 1.3862943611198906 * 0x1p-51},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = eval_bounded(c.tree, values);
    ASSERT_TRUE(got.ok()) << got.error().text;
    EXPECT_TRUE(close(got.value().value.re, c.value, 1e-15)) << got.value().value.re;
    EXPECT_TRUE(close(got.value().err, c.err, 1e-15)) << got.value().err;
  }
  // The bounded value takes the general power where eval_complex takes the
  // cube root (the library's two differ in the last digit for 27; volatile
  // keeps the compiler from folding them to its own correctly rounded ones).
  volatile double base = 27.0;
  const double by_cbrt = std::cbrt(base), by_pow = std::pow(base, 1.0 / 3.0);
  // This confirms that the two library results really differ, so the next two checks can tell
  // which routine each evaluator used.
  ASSERT_NE(by_cbrt, by_pow);
  const Expr root = pw(num(27), rat(1, 3));
  EXPECT_EQ(eval_complex(root, values).value().re, by_cbrt);
  EXPECT_EQ(eval_bounded(root, values).value().value.re, by_pow);
}

// Magnitudes are base-10 logarithms of |value|: exp(1000) gives 1000 / ln 10 ≈ 434.294, even
// though the value itself overflows.
TEST(ExprEval, Magnitudes) {
  const SymbolValues values{{"x", 1000.0}};
  const Expr huge = sum(call(ExprFunc::Exp, sym("x")), num(1));
  EXPECT_FALSE(direct_magnitude(huge, values));  // the value overflows
  ASSERT_TRUE(log_magnitude(huge, values));
  EXPECT_NEAR(*log_magnitude(huge, values), 434.2944819032518, 1e-12);

  const struct {
    const char* what;
    Expr tree;
    std::optional<double> want;
  } cases[] = {
      {"plain value", num(1000), 3},
      {"zero", sum(num(1), num(-1)), std::nullopt},
      {"empty sum", Expr::sum({}), std::nullopt},
      {"empty product", Expr::product({}), 0},
      {"product of overflowing powers", prod(pw(num(10), num(400)), pw(num(10), num(-390))), 10},
      {"complex exponent", pw(num(10), cplx(400, 1)), std::nullopt},
      {"two equal dominant terms", sum(call(ExprFunc::Exp, sym("x")), call(ExprFunc::Exp, sym("x"))), std::nullopt},
      {"dominance under 17 decades", sum(call(ExprFunc::Exp, sym("x")), pw(num(10), num(420))), std::nullopt},
      {"dominance over 17 decades", sum(call(ExprFunc::Exp, sym("x")), pw(num(10), num(416))),
       434.2944819032518},
      {"underflowing exponential", call(ExprFunc::Exp, num(-800)), -800 / 2.302585092994046},
      {"negative dominant term", sum(neg(call(ExprFunc::Exp, sym("x"))), num(5)), 434.2944819032518},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = log_magnitude(c.tree, values);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.want, 1e-9);
    }
  }
}

// is_determined asks whether the value itself is usable, and magnitude_determined asks only
// whether its size is known, so overflow fails the first but not the second.
TEST(ExprEval, Determination) {
  const SymbolValues values{{"x", 1000.0}};
  const struct {
    const char* what;
    Expr tree;
    bool determined, magnitude;
  } cases[] = {
      {"number", num(5), true, true},
      {"cancelled sum", sum(num(1), num(-1)), false, false},
      {"overflowing exponential", call(ExprFunc::Exp, sym("x")), false, true},
      {"dominated overflowing sum", sum(call(ExprFunc::Exp, sym("x")), num(1)), false, true},
      {"square of an overflow", pw(call(ExprFunc::Exp, sym("x")), num(2)), false, true},
      {"product with a cancelled factor", prod(call(ExprFunc::Exp, sym("x")), sum(num(1), num(-1))), false, false},
      {"exponential of a cancelled argument", call(ExprFunc::Exp, sum(num(1e20), num(-1e20), num(5))), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(is_determined(c.tree, values), c.determined);
    EXPECT_EQ(magnitude_determined(c.tree, values), c.magnitude);
  }
}

// An overflowing power still has a sign when its exponent is whole, from the exponent's parity; a
// fractional power of a negative, a zero and a complex value have none.
TEST(ExprEval, Signs) {
  const SymbolValues values{{"x", 1000.0}};
  const struct {
    const char* what;
    Expr tree;
    std::optional<int> want;
  } cases[] = {
      {"odd power of a negative", pw(num(-2), num(3)), -1},
      {"even power of a negative", pw(num(-2), num(2)), 1},
      {"overflowing odd power", pw(num(-10), num(401)), -1},
      {"overflowing even power", pw(num(-10), num(400)), 1},
      {"fractional power of a negative", pw(num(-2), num(0.5)), std::nullopt},
      {"overflowing exponential", call(ExprFunc::Exp, sym("x")), 1},
      {"negated overflow", neg(call(ExprFunc::Exp, sym("x"))), -1},
      {"dominated sum", sum(num(7), neg(call(ExprFunc::Exp, sym("x")))), -1},
      {"zero", sum(num(1), num(-1)), std::nullopt},
      {"complex", cplx(1, 1), std::nullopt},
      {"overflowing log", call(ExprFunc::Log, pw(call(ExprFunc::Exp, sym("x")), num(1e308))), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sign_of(c.tree, values), c.want);
  }
}

// log1p is found at any depth, including inside exponents and function arguments; log and expm1 do
// not count.
TEST(ExprEval, ContainsLog1p) {
  EXPECT_TRUE(contains_log1p(pw(num(2), prod(num(3), call(ExprFunc::Log1p, sym("x"))))));
  EXPECT_TRUE(contains_log1p(call(ExprFunc::Exp, sum(num(1), call(ExprFunc::Log1p, num(0))))));
  EXPECT_FALSE(contains_log1p(sum(call(ExprFunc::Log, num(2)), call(ExprFunc::Expm1, num(1)))));
}

// A chain of one-term sums `levels` nodes deep around x.
Expr chain(int levels) {
  Expr e = sym("x");
  for (int i = 1; i < levels; ++i) e = sum(std::move(e));
  return e;
}

TEST(ExprEval, DepthIsBounded) {
  const SymbolValues values{{"x", 2.0}};
  // as deep as the reader allows: evaluates
  const Expr limit = chain(128);
  ASSERT_TRUE(eval_complex(limit, values).ok());
  EXPECT_TRUE(eval_bounded(limit, values).ok());
  // deeper trees built in code are refused, not walked off the stack
  const Expr deeper = chain(1000);
  const auto got = eval_complex(deeper, values);
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error(), PyError::value("expression nested too deeply"));
  EXPECT_FALSE(eval_bounded(deeper, values).ok());
  // Walkers that return an optional or a bool report the refusal as empty or false, not as an
  // error value.
  EXPECT_FALSE(log_magnitude(deeper, values));
  EXPECT_FALSE(magnitude_determined(deeper, values));
  EXPECT_FALSE(sign_of(deeper, values));
  EXPECT_FALSE(contains_log1p(deeper));
}

}  // namespace
}  // namespace qv
