/*
 * Tests the symbolic layer of the value engine: binary operators on expression (Sym) and
 * polynomial (Poly) values, the expand and evalf methods, conversions, equality, ordering, truth,
 * repr and JSON output. The helpers at the top build operands and turn any outcome into one
 * comparable string. That lets each table row hold an operator, two operands and one expected
 * text, whether the outcome is a value or an error. Expressions get an "Expr: " prefix,
 * polynomials print their own repr, and errors print as "Kind: message". The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coerce/interop.hpp"
#include "json/json.hpp"
#include "py/arith.hpp"
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/convert.hpp"
#include "py/methods.hpp"
#include "py/power.hpp"
#include "py/repr.hpp"
#include "py/sym_value.hpp"
#include "pysym/sym_expand.hpp"
#include "pysym/sym_test_support.hpp"
#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"

namespace qv {
namespace {

using namespace qv::test_support;
using sym_test::R;

// E wraps a symbolic tree in a PyValue; X and Y are the symbols x and y wrapped the same way.
PyValue E(const Sym& e) { return py_sym_new(e); }
PyValue X() { return E(sym_symbol("x")); }
PyValue Y() { return E(sym_symbol("y")); }
// The polynomial with these coefficients by ascending degree.
PyValue P(std::vector<long> coeffs, const char* gen = "x") {
  // The generator name is the second member and the third is left as std::nullopt; coefficients
  // start empty and are filled below.
  Poly p{{}, gen, std::nullopt};
  // Each long becomes one exact coefficient, in ascending degree. P({1, 0, 2}) is 2*x**2 + 1, as
  // the repr check further down shows. The comparison against std::vector<mpq_class> in the
  // negation test relies on this storage.
  for (long c : coeffs) p.coeffs.emplace_back(c);
  return py_poly_new(std::move(p));
}

// "Expr: text", "Poly: repr", another value's description, or "Kind: error".
std::string result(const PyResult& r) {
  // Errors print through describe, which yields texts like "Type: unsupported operand for +" or
  // "Unsupported: ...".
  if (!r) return describe(r.error());
  const PyValue& v = r.value();
  if (v.is(Kind::Sym)) return "Expr: " + py_repr(v);
  // A Poly repr already starts with "Poly(", so it gets no prefix.
  if (v.is(Kind::Poly)) return py_repr(v);
  return describe(v);
}

// Same idea for Result<double>: the float's text, or the error's description.
std::string float_result(const Result<double>& r) { return r ? describe_float(r.value()) : describe(r.error()); }

using Op = PyResult (*)(const PyValue&, const PyValue&);

// One operator row: a label shown only on failure, the binary operator, left and right operands,
// and the expected result text.
struct Case {
  const char* what;
  Op op;
  PyValue a, b;
  const char* want;
};

void check(const std::vector<Case>& cases) {
  // Each row is an EXPECT, not an ASSERT, so one failing row names itself through its label while
  // the remaining rows still run.
  for (const Case& c : cases) EXPECT_EQ(result(c.op(c.a, c.b)), c.want) << c.what;
}

// Numbers mixed with an expression become exact values: 0.5 divides x into 2*x, True multiplies as
// 1, a 2**70 BigInt and 1/3 stay exact, and x / 0 gives zoo rather than an error. str, complex,
// None, NaN and list operands all fail with a TypeError that names the operator.
TEST(SymOperators, ExpressionBranch) {
  check({
      {"x + 1", py_add, X(), I(1), "Expr: x + 1"},
      {"1 - x", py_sub, I(1), X(), "Expr: -x + 1"},
      {"x / 0", py_truediv, X(), I(0), "Expr: zoo"},
      {"x / 0.5", py_truediv, X(), F(0.5), "Expr: 2*x"},
      {"2 * x / x stays an expression", py_truediv, E(sym_test::operator*(R(2), sym_symbol("x"))), X(), "Expr: 2"},
      {"x * True", py_mul, X(), B(true), "Expr: x"},
      {"x + big", py_add, X(), P2(70), "Expr: x + 1180591620717411303424"},
      {"x + 1/3", py_add, X(), Q(1, 3), "Expr: x + 1/3"},
      {"x ** 2", py_pow, X(), I(2), "Expr: x**2"},
      {"2 ** x", py_pow, I(2), X(), "Expr: 2**x"},
      {"x + 'a'", py_add, X(), S("a"), "Type: unsupported operand for +"},
      {"x ** (1+2j)", py_pow, X(), C(1, 2), "Type: unsupported operand for **"},
      {"x * None", py_mul, X(), None(), "Type: unsupported operand for *"},
      {"x + nan", py_add, X(), F(kNaN), "Type: unsupported operand for +"},
      {"x - [1]", py_sub, X(), L({I(1)}), "Type: unsupported operand for -"},
  });
}

// A Poly stays a Poly in QQ when combined with integers, its own generator symbol or a Poly of the
// same generator. Otherwise it falls back to an expression: another symbol, division, a negative
// power, mismatched generators or a function factor. Integer powers up to 512 stay Poly, 513 does
// not, and the float exponent 2.0 is taken as 2. Non-numbers fail with "cannot use <type> as an
// expression".
TEST(SymOperators, PolynomialBranch) {
  check({
      {"p + 1", py_add, P({1, 1}), I(1), "Poly(x + 2, x, domain='QQ')"},
      {"1 + p", py_add, I(1), P({1, 1}), "Poly(x + 2, x, domain='QQ')"},
      {"p + x", py_add, P({1, 1}), X(), "Poly(2*x + 1, x, domain='QQ')"},
      {"p + y", py_add, P({1, 1}), Y(), "Expr: x + y + 1"},
      {"p / 2", py_truediv, P({1, 1}), I(2), "Expr: x/2 + 1/2"},
      {"p ** 3", py_pow, P({1, 1}), I(3), "Poly(x**3 + 3*x**2 + 3*x + 1, x, domain='QQ')"},
      {"p ** 512", py_pow, P({0, 1}), I(512), "Poly(x**512, x, domain='QQ')"},
      {"p ** 513", py_pow, P({0, 1}), I(513), "Expr: x**513"},
      {"p ** -1", py_pow, P({1, 1}), I(-1), "Expr: 1/(x + 1)"},
      {"p ** 2.0", py_pow, P({1, 1}), F(2.0), "Poly(x**2 + 2*x + 1, x, domain='QQ')"},
      {"2 ** p", py_pow, I(2), P({1, 1}), "Expr: 2**(x + 1)"},
      {"p + 'a'", py_add, P({1, 1}), S("a"), "Type: cannot use str as an expression"},
      {"p * None", py_mul, P({1, 1}), None(), "Type: cannot use NoneType as an expression"},
      {"p - p", py_sub, P({1, 1}), P({1, 1}), "Poly(0, x, domain='QQ')"},
      {"p * p", py_mul, P({1, 1}), P({1, 1}), "Poly(x**2 + 2*x + 1, x, domain='QQ')"},
      {"generators differ", py_add, P({1, 1}), P({0, 1}, "y"), "Expr: x + y + 1"},
      {"p * sin(x)", py_mul, P({1, 1}), E(sym_test::fn(SymFunc::sin, sym_symbol("x"))), "Expr: (x + 1)*sin(x)"},
  });
}

// Negation flips every coefficient: P({1, -2}) is 1 - 2x, negated to -1 + 2x, stored ascending as
// {-1, 2}. abs is refused for both expressions and polynomials.
TEST(SymOperators, UnaryMinusAndAbs) {
  EXPECT_EQ(result(py_neg(X())), "Expr: -x");
  EXPECT_EQ(result(py_neg(P({1, -2}))), "Poly(2*x - 1, x, domain='QQ')");
  EXPECT_EQ(py_poly(py_neg(P({1, -2})).value()).coeffs, (std::vector<mpq_class>{-1, 2}));
  EXPECT_EQ(result(py_abs(X())), "Type: unsupported operand for abs");
  EXPECT_EQ(result(py_abs(P({1}))), "Type: unsupported operand for abs");
}

// The expand method multiplies out products and positive integer powers of sums, including inside
// function arguments. Negative or symbolic exponents are left untouched.
TEST(SymExpand, MultipliesOut) {
  const Sym x = sym_symbol("x");
  using namespace sym_test;
  struct Case {
    Sym e;
    const char* want;
  };
  const std::vector<Case> cases{
      {(x + R(1)) * (x - R(1)), "x**2 - 1"},
      {pw(x + R(1), R(2)), "x**2 + 2*x + 1"},
      {fn(SymFunc::sin, pw(x + R(1), R(2))), "sin(x**2 + 2*x + 1)"},
      {x, "x"},
      // All three terms have degree 2 and keep their stored order.
      {pw(x + V("y"), R(2)), "2*x*y + x**2 + y**2"},
      {pw(x + R(1), R(-2)), "(x + 1)**(-2)"},
      {pw(x + R(1), V("n")), "(x + 1)**n"},
  };
  // Each case goes through py_call_method with no arguments, so the method lookup by name is
  // covered as well as the expansion itself.
  for (const Case& c : cases) EXPECT_EQ(result(py_call_method(E(c.e), "expand", {})), std::string("Expr: ") + c.want);
  // Exponents beyond 64 are not multiplied out.
  const Sym p65 = pw(x + R(1), R(65));
  // Past the exponent bound the power comes back unchanged as a Pow node; tree shows the stored
  // structure.
  EXPECT_EQ(tree(ok(sym_expand(p65))), "Pow(Add[1, x], 65)");
  const SymResult p64 = sym_expand(pw(x + R(1), R(64)));
  ASSERT_TRUE(p64);
  // (x + 1)**64 expands to one term per degree from 0 to 64, so 65 terms.
  EXPECT_EQ(p64.value().terms().size(), 65u);
}

// An expansion whose products would grow past the term bound is refused
// instead of filling memory: (a + b + c + d)**64 has 47905 terms, and a
// product of 20 sums of two terms 2**20.
TEST(SymExpand, HugeExpansionsAreRefused) {
  using namespace sym_test;
  const Sym four = V("a") + V("b") + V("c") + V("d");
  // The refusal is an Unsupported error naming the bound, not a partial expansion.
  EXPECT_EQ(outcome(sym_expand(pw(four, R(64)))), "Unsupported: an expansion beyond 10000 terms");
  Sym product = R(1);
  for (int i = 0; i < 20; ++i) {
    std::string name = "x";
    name += std::to_string(i);
    // sym_mul keeps each factor x_i + 1 as an unexpanded sum, so the term blow-up happens only
    // when expand is called below.
    product = ok(sym_mul({product, sym_symbol(name) + R(1)}));
  }
  EXPECT_EQ(result(py_call_method(E(product), "expand", {})), "Unsupported: an expansion beyond 10000 terms");
  // Within the bound the same shapes expand.
  EXPECT_TRUE(sym_expand(pw(four, R(10))));
}

// evalf returns a plain float for real constants, nan for a free symbol or zoo, and a Complex for
// sqrt(-1). Any other method name, such as simplify, is reported as Unsupported.
TEST(SymMethods, Evalf) {
  using namespace sym_test;
  EXPECT_EQ(result(py_call_method(E(R(2) * sym_pi()), "evalf", {})), "6.283185307179586");
  EXPECT_EQ(result(py_call_method(E(sqrt_of(R(2))), "evalf", {})), "1.4142135623730951");
  EXPECT_EQ(result(py_call_method(X(), "evalf", {})), "nan");
  const PyResult not_real = py_call_method(E(sqrt_of(R(-1))), "evalf", {});
  // sqrt(-1) evaluates to a Complex with both parts NaN, not to 1j, so both parts are checked
  // directly.
  ASSERT_TRUE(not_real && not_real.value().is(Kind::Complex));
  EXPECT_TRUE(std::isnan(not_real.value().re()) && std::isnan(not_real.value().im()));
  EXPECT_EQ(result(py_call_method(E(sym_zoo()), "evalf", {})), "nan");
  EXPECT_EQ(result(py_call_method(X(), "simplify", {})), "Unsupported: expression method .simplify");
}

TEST(SymValues, ConversionsEqualityAndText) {
  using namespace sym_test;
  EXPECT_EQ(float_result(py_to_float(E(sqrt_of(R(2))))), "1.4142135623730951");
  EXPECT_EQ(float_result(py_to_float(X())), "Type: Cannot convert expression to float");
  EXPECT_EQ(float_result(py_to_float(E(sqrt_of(R(-1))))), "Type: Cannot convert expression to float");
  EXPECT_EQ(float_result(py_to_float(P({1}))), "Type: a number is required");
  // int() truncates toward zero: -7/2 gives -3, and pi gives 3. A result too large for 64 bits
  // comes back as a BigInt, described with "big:". A free symbol fails with the float conversion
  // TypeError.
  EXPECT_EQ(result(py_int(E(R(-7, 2)))), "-3");
  EXPECT_EQ(result(py_int(E(pw(R(10), R(30))))), "big:1000000000000000000000000000000");
  EXPECT_EQ(result(py_int(E(sym_pi()))), "3");
  EXPECT_EQ(result(py_int(X())), "Type: Cannot convert expression to float");
  // Equality of form: numbers meet expressions as exact Rationals.
  EXPECT_TRUE(py_eq(E(R(2)), I(2)));
  EXPECT_TRUE(py_eq(F(0.5), E(R(1, 2))));
  EXPECT_TRUE(py_eq(X(), X()));
  EXPECT_FALSE(py_eq(X(), Y()));
  EXPECT_FALSE(py_eq(X(), S("x")));
  EXPECT_FALSE(py_eq(E(sqrt_of(R(4))), E(R(3))));
  EXPECT_TRUE(py_eq(P({1, 1}), P({1, 1})));
  // Polynomials with equal coefficients but different generators are unequal. A Poly never equals
  // a plain int, whichever side it is on.
  EXPECT_FALSE(py_eq(P({1, 1}), P({1, 1}, "y")));
  EXPECT_FALSE(py_eq(P({1}), I(1)));
  EXPECT_FALSE(py_eq(I(1), P({1})));
  // Comparisons go through the float value.
  EXPECT_EQ(result(py_less(I(1), E(sqrt_of(R(2))))), "True");
  // A free symbol has no float value, so ordering raises the same TypeError as float().
  EXPECT_EQ(result(py_less(I(1), X())), "Type: Cannot convert expression to float");
  // Truth, repr and JSON.
  EXPECT_FALSE(py_truthy(E(R(0))));
  EXPECT_TRUE(py_truthy(X()));
  // The empty polynomial is falsy, like the zero expression; a bare symbol is truthy.
  EXPECT_FALSE(py_truthy(P({})));
  EXPECT_EQ(py_repr(L({X(), P({1, 0, 2})})), "[x, Poly(2*x**2 + 1, x, domain='QQ')]");
  // JSON writes a numeric expression as a number, and symbols and polynomials as expression text.
  // A Poly is written as "x + 1", not as its Poly(...) repr.
  EXPECT_EQ(json_write(py_to_json(L({E(sqrt_of(R(2))), X() , P({1, 1})}))), "[1.4142135623730951,\"x\",\"x + 1\"]");
}

}  // namespace
}  // namespace qv
