/*
 * Tests the polynomial value kind: arithmetic through the generic py_* operators, the degree and
 * monic methods, conversion of numbers and symbolic expressions into a polynomial in x, printing,
 * and size bounds. The coeffs helper turns a result into a coefficient list text. It also renders
 * an error or a non-polynomial value, so each check is one string comparison. Test polynomials are
 * built from whole-number coefficient lists, lowest degree first, with no irrational list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "py/arith.hpp"
#include "py/compare.hpp"
#include "py/methods.hpp"
#include "py/power.hpp"
#include "py/repr.hpp"
#include "py/sym_value.hpp"
#include "py/to_poly.hpp"
#include "pysym/sym_test_support.hpp"
#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"

namespace qv {
namespace {

using namespace qv::test_support;

// Coefficients are listed lowest degree first, so P({1, 0, 2}) is 2*x**2 + 1. The third field, the
// irrational list, is left empty, so the polynomial is purely rational.
PyValue P(std::vector<long> coeffs, const char* gen = "x") {
  Poly p{{}, gen, std::nullopt};
  for (long c : coeffs) p.coeffs.emplace_back(c);
  return py_poly_new(std::move(p));
}

// The coefficients of a polynomial result as "[1, 2, 1]", or the error.
std::string coeffs(const PyResult& r) {
  if (!r) return describe(r.error());
  if (!r.value().is(Kind::Poly)) return "not a polynomial: " + py_repr(r.value());
  std::string out = "[";
  // The separator test works because out holds only "[" until the first coefficient is added.
  // get_str prints a whole number as "2" and a fraction as "1/2".
  for (const mpq_class& c : py_poly(r.value()).coeffs) out += (out.size() > 1 ? ", " : "") + c.get_str();
  return out + "]";
}

// to_poly has three outcomes: an error, an empty optional when the value is not a polynomial in x
// (shown as "nothing"), or a polynomial, which is printed like any arithmetic result.
std::string converted(const PyValue& v) {
  auto p = to_poly(v, "x");
  if (!p) return describe(p.error());
  if (!p.value()) return "nothing";
  return coeffs(py_poly_new(std::move(*p.value())));
}

TEST(Poly, Arithmetic) {
  const PyValue p = P({1, 1});
  EXPECT_EQ(coeffs(py_mul(p, p)), "[1, 2, 1]");
  // Every coefficient of p - p is zero and none are kept, so the zero polynomial prints as [].
  EXPECT_EQ(coeffs(py_sub(p, p)), "[]");
  EXPECT_EQ(coeffs(py_pow(p, I(0))), "[1]");
  EXPECT_EQ(coeffs(py_neg(P({1, -2}))), "[-1, 2]");
  EXPECT_EQ(coeffs(py_add(P({1, 2, 3}), P({0, 0, -3}))), "[1, 2]");  // trimmed
  EXPECT_EQ(coeffs(py_mul(P({}), p)), "[]");
  // The float factor 0.5 enters as the exact rational 1/2 in each coefficient.
  EXPECT_EQ(coeffs(py_mul(p, F(0.5))), "[1/2, 1/2]");
}

TEST(Poly, DegreeAndMonic) {
  EXPECT_EQ(describe(py_call_method(P({4, 2}), "degree", {})), "1");
  EXPECT_EQ(coeffs(py_call_method(P({4, 2}), "monic", {})), "[2, 1]");
  // The zero polynomial has degree -inf, not -1. Its monic form below is itself rather than an
  // error.
  EXPECT_EQ(describe(py_call_method(py_sub(P({1, 1}), P({1, 1})).value(), "degree", {})), "-inf");
  EXPECT_EQ(coeffs(py_call_method(P({}), "monic", {})), "[]");
  EXPECT_EQ(describe(py_call_method(P({1}), "roots", {})), "Unsupported: polynomial method .roots");
}

TEST(Poly, IrrationalCoefficients) {
  // One exact coefficient alongside a three-entry float list. degree follows the float list and
  // gives 2, monic and roots refuse it, and v + 1 is computed from the exact part alone, so the
  // sum carries no list.
  Poly p{{mpq_class(1)}, "x", std::vector<double>{1.0, 1.4142135623730951, 3.0}};
  const PyValue v = py_poly_new(p);
  EXPECT_EQ(describe(py_call_method(v, "degree", {})), "2");
  EXPECT_EQ(describe(py_call_method(v, "monic", {})),
            "Unsupported: method .monic of a polynomial with irrational coefficients");
  EXPECT_EQ(describe(py_call_method(v, "roots", {})),
            "Unsupported: method .roots of a polynomial with irrational coefficients");
  // The conversion keeps the list; equality reads it.
  EXPECT_TRUE(to_poly(v, "y").value()->irrational.has_value());
  EXPECT_TRUE(py_eq(v, py_poly_new(p)));
  EXPECT_FALSE(py_eq(v, P({1})));
  // Arithmetic reads the exact coefficients and gives an exact result.
  const PyResult sum = py_add(v, I(1));
  ASSERT_TRUE(sum);
  EXPECT_FALSE(py_poly(sum.value()).irrational.has_value());
}

TEST(Poly, Conversion) {
  using namespace sym_test;
  const Sym x = V("x");
  struct Case {
    const char* what;
    PyValue v;
    const char* want;
  };
  // x**513 gives nothing while x**2 + x converts, so a degree of 513 is refused. x**-1, sin(x), a
  // string and NaN are not polynomials at all. The integer 0 converts to the empty zero
  // polynomial.
  const std::vector<Case> cases{
      {"0.5", F(0.5), "[1/2]"},
      {"y", py_sym_new(V("y")), "nothing"},
      {"x**2 + x", py_sym_new(pw(x, R(2)) + x), "[0, 1, 1]"},
      {"x**513", py_sym_new(pw(x, R(513))), "nothing"},
      {"x**-1", py_sym_new(pw(x, R(-1))), "nothing"},
      {"sin(x)", py_sym_new(fn(SymFunc::sin, x)), "nothing"},
      {"3", I(3), "[3]"},
      {"0", I(0), "[]"},
      {"(x + 1)**2 / 2", py_sym_new(pw(x + R(1), R(2)) / R(2)), "[1/2, 1, 1/2]"},
      {"str", S("x"), "nothing"},
      {"nan", F(kNaN), "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(converted(c.v), c.want) << c.what;
}

TEST(Poly, CoefficientExpressions) {
  using namespace sym_test;
  const Sym a = V("a"), b = V("b"), x = V("x");
  // (a*x + b)**2 expands to b**2 + 2*a*b*x + a**2*x**2. The coefficients come back lowest degree
  // first as symbolic expressions.
  auto c = sym_poly_coeffs(pw(a * x + b, R(2)), "x");
  ASSERT_TRUE(c && c.value());
  std::vector<std::string> texts;
  for (const Sym& e : *c.value()) texts.push_back(sym_print(e));
  EXPECT_EQ(texts, (std::vector<std::string>{"b**2", "2*a*b", "a**2"}));
}

TEST(Poly, Repr) {
  // The repr lists terms from the highest degree, drops zero terms, and names the generator. The
  // domain is QQ for these rational polynomials.
  EXPECT_EQ(py_repr(P({1, 0, 2})), "Poly(2*x**2 + 1, x, domain='QQ')");
  EXPECT_EQ(py_repr(P({}, "t")), "Poly(0, t, domain='QQ')");
  EXPECT_EQ(py_repr(P({-1, 0, 0, 1})), "Poly(x**3 - 1, x, domain='QQ')");
}

// Powers and products of polynomials are held to a bound on the coefficient
// products they form and to the size bound of exact numbers.
TEST(Poly, HugeProductsAreRefused) {
  // Squaring 2001 coefficients needs 2001 * 2001 = 4004001 coefficient products, just over the
  // 4000000 bound. The power takes the same route and gives the same error.
  const PyValue big = P(std::vector<long>(2001, 1));
  EXPECT_EQ(coeffs(py_mul(big, big)), "Unsupported: a polynomial product beyond 4000000 coefficient products");
  EXPECT_EQ(coeffs(py_pow(big, I(2))), "Unsupported: a polynomial product beyond 4000000 coefficient products");
  // (x + 1)**512 forms 131840 products: well within the bound.
  const PyResult p512 = py_pow(P({1, 1}), I(512));
  ASSERT_TRUE(p512);
  // (x + 1)**512 has degree 512, so it has 513 coefficients.
  EXPECT_EQ(py_poly(p512.value()).coeffs.size(), 513u);
  // A coefficient near the size bound cannot be squared.
  const PyValue huge = py_add(P({0, 1}), P2(4000000)).value();
  // The refusal names the exact-integer size bound, not the product bound: the count of products
  // is small, but one product is too large.
  EXPECT_EQ(coeffs(py_pow(huge, I(2))), "Unsupported: an integer beyond 64 bits");
}

}  // namespace
}  // namespace qv
