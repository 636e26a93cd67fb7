/*
 * Tests numeric evaluation of symbolic expressions. sym_evalf gives a real double or a failure
 * kind. sym_eval_complex, with every symbol given the same value, reports a value, division by
 * zero, a non-real result or no value. Helpers turn each outcome into text, so one table covers
 * values and failure kinds alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pysym/sym_test_support.hpp"
#include "py/sym_eval.hpp"

namespace qv {
namespace {

using namespace qv::sym_test;

// no_symbol_values leaves every symbol unvalued, so any free symbol fails. Every failure other
// than NotReal prints as Undefined.
std::string evalf_text(const Sym& e) {
  const EvalOutcome r = sym_evalf(e, no_symbol_values);
  if (!r.failure) return std::to_string(r.value);
  return *r.failure == EvalFailure::NotReal ? "NotReal" : "Undefined";
}

TEST(SymEvalf, Values) {
  EXPECT_EQ(sym_evalf(sqrt_of(R(2)), no_symbol_values).value, 1.4142135623730951);
  EXPECT_EQ(sym_evalf(R(2) * sym_pi(), no_symbol_values).value, 6.283185307179586);
  const Sym e1 = fn(SymFunc::exp, R(1));
  // exp(1) is built as the E kind, and evalf still gives e.
  ASSERT_TRUE(e1.is(SymKind::E));
  EXPECT_EQ(sym_evalf(e1, no_symbol_values).value, 2.718281828459045);
  EXPECT_EQ(sym_evalf(pw(R(-2), R(3)), no_symbol_values).value, -8.0);
  // x - x gives 0 even though x has no value.
  EXPECT_EQ(sym_evalf(V("x") - V("x"), no_symbol_values).value, 0.0);
  // A Rational takes the correctly rounded double.
  EXPECT_EQ(sym_evalf(R(1, 3), no_symbol_values).value, 1.0 / 3.0);
  // A lookup values the symbols it knows.
  const SymbolLookup x_is_3 = [](const std::string& n) { return n == "x" ? std::optional<double>(3.0) : std::nullopt; };
  // With x = 3, x**2 + 1 is 9 + 1 = 10. Symbols the lookup does not know stay unvalued.
  EXPECT_EQ(sym_evalf(pw(V("x"), R(2)) + R(1), x_is_3).value, 10.0);
}

TEST(SymEvalf, Failures) {
  const Sym x = V("x");
  struct Case {
    const char* what;
    Sym e;
    const char* want;
  };
  // An odd root of a negative number, log of a negative number, and asin or acos outside [-1, 1]
  // are NotReal. Poles, zoo, nan and values too large for a double, such as 10**400 and exp(1000),
  // are Undefined.
  const std::vector<Case> cases{
      {"free symbol", x + R(1), "Undefined"},
      {"cube root of -8", pw(R(-8), R(1, 3)), "NotReal"},
      {"sqrt(-4)", sqrt_of(R(-4)), "NotReal"},
      {"zoo", sym_zoo(), "Undefined"},
      {"nan", sym_nan(), "Undefined"},
      {"tan(pi/2)", fn(SymFunc::tan, R(1, 2) * sym_pi()), "Undefined"},
      {"pi**(2**40)", pw(sym_pi(), sym_rat(mpq_class("1099511627776"))), "Undefined"},
      {"log(-1)", fn(SymFunc::log, R(-1)), "NotReal"},
      {"asin(2)", fn(SymFunc::asin, R(2)), "NotReal"},
      {"acos(-2)", fn(SymFunc::acos, R(-2)), "NotReal"},
      {"log(0)", fn(SymFunc::log, R(0)), "Undefined"},
      {"10**400", pw(R(10), R(400)), "Undefined"},
      {"(-2)**pi", pw(R(-2), sym_pi()), "NotReal"},
      {"exp(1000)", fn(SymFunc::exp, R(1000)), "Undefined"},
  };
  for (const Case& c : cases) EXPECT_EQ(evalf_text(c.e), c.want) << c.what;
}

// The evaluator behind evalf, with x valued.
std::string complex_text(const Sym& e, double x) {
  // Every symbol name receives x.
  const SymbolLookup lookup = [x](const std::string&) { return std::optional<double>(x); };
  const ComplexEvalOutcome r = sym_eval_complex(e, lookup);
  if (!r.failure) return std::to_string(r.value);
  switch (*r.failure) {
    case ComplexEvalFailure::DivisionByZero: return "DivisionByZero";
    case ComplexEvalFailure::NotReal: return "NotReal";
    // Any other failure kind falls into NoValue.
    default: return "NoValue";
  }
}

TEST(SymEvalComplex, AtZeroAndBelow) {
  const Sym x = V("x");
  // log(0) gives -inf here rather than a failure, unlike evalf's Undefined.
  EXPECT_EQ(complex_text(fn(SymFunc::log, x), 0.0), std::to_string(-INFINITY));
  EXPECT_EQ(complex_text(fn(SymFunc::csc, x), 0.0), "DivisionByZero");
  EXPECT_EQ(complex_text(fn(SymFunc::cot, x), 0.0), "DivisionByZero");
  EXPECT_EQ(complex_text(pw(x, R(-1)), 0.0), "DivisionByZero");
  EXPECT_EQ(complex_text(pw(x, R(-1, 2)), 0.0), "DivisionByZero");
  EXPECT_EQ(complex_text(sqrt_of(x), -4.0), "NotReal");
  EXPECT_EQ(complex_text(pw(x, R(1, 3)), -4.0), "NotReal");
  EXPECT_EQ(complex_text(fn(SymFunc::asin, x), -4.0), "NotReal");
  // A whole exponent keeps a negative base real, so (-4)**2 is 16, while sqrt and the 1/3 power of
  // -4 are NotReal.
  EXPECT_EQ(complex_text(pw(x, R(2)), -4.0), std::to_string(16.0));
  EXPECT_EQ(complex_text(fn(SymFunc::sec, x), -4.0), std::to_string(1.0 / std::cos(-4.0)));
  EXPECT_EQ(complex_text(sym_zoo(), 0.0), "NoValue");
  // No finiteness check, and integer exponents saturate to 32 bits.
  EXPECT_EQ(complex_text(pw(x, sym_rat(mpq_class("1099511627776"))), 2.0), std::to_string(INFINITY));
  EXPECT_EQ(complex_text(pw(x, sym_rat(mpq_class("1099511627776"))), 1.0), std::to_string(1.0));
}

}  // namespace
}  // namespace qv
