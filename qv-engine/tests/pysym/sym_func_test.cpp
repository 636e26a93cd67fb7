/*
 * Checks the stored forms that sym_func gives for trigonometric, hyperbolic, inverse, exponential,
 * logarithm and Abs calls. Each row pairs a built expression with its expected tree and a label
 * that is reported on failure. The rows cover exact values at rational multiples of pi, how a
 * minus sign leaves or drops out of an argument, and how zoo and nan pass through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pysym/sym_test_support.hpp"

namespace qv {
namespace {

using namespace qv::sym_test;

// Builds (n/d)*pi with sym_mul, so sym_func receives the canonical Mul[coefficient, pi] argument
// that the unevaluated sin(pi/5) row shows.
Sym pi_times(long n, unsigned long d) { return R(n, d) * sym_pi(); }

TEST(SymFunc, TrigonometryAtMultiplesOfPi) {
  using F = SymFunc;
  // Known angles reduce to a rational, a rational times Pow(n, 1/2), or zoo at a pole. Whole turns
  // are removed first: -7/3 differs from -1/3 by -2, so sin(-7pi/3) equals -sin(pi/3).
  check_trees({
      {"sin(pi)", fn(F::sin, sym_pi()), "0"},
      {"cos(pi)", fn(F::cos, sym_pi()), "-1"},
      {"sin(pi/6)", fn(F::sin, pi_times(1, 6)), "1/2"},
      {"cos(pi/3)", fn(F::cos, pi_times(1, 3)), "1/2"},
      {"sin(pi/4)", fn(F::sin, pi_times(1, 4)), "Mul[1/2, Pow(2, 1/2)]"},
      {"sin(pi/3)", fn(F::sin, pi_times(1, 3)), "Mul[1/2, Pow(3, 1/2)]"},
      {"sin(7pi/6)", fn(F::sin, pi_times(7, 6)), "-1/2"},
      {"sin(-pi/2)", fn(F::sin, pi_times(-1, 2)), "-1"},
      {"sin(-7pi/3)", fn(F::sin, pi_times(-7, 3)), "Mul[-1/2, Pow(3, 1/2)]"},
      {"cos(0)", fn(F::cos, R(0)), "1"},
      {"tan(pi/4)", fn(F::tan, pi_times(1, 4)), "1"},
      {"tan(pi/3)", fn(F::tan, pi_times(1, 3)), "Pow(3, 1/2)"},
      {"tan(pi/2)", fn(F::tan, pi_times(1, 2)), "zoo"},
      {"cot(0)", fn(F::cot, R(0)), "zoo"},
      {"sec(pi/2)", fn(F::sec, pi_times(1, 2)), "zoo"},
      {"csc(pi)", fn(F::csc, sym_pi()), "zoo"},
      {"sec(pi/3)", fn(F::sec, pi_times(1, 3)), "2"},
      {"csc(pi/6)", fn(F::csc, pi_times(1, 6)), "2"},
      {"cot(pi/4)", fn(F::cot, pi_times(1, 4)), "1"},
      {"sin(pi/5)", fn(F::sin, pi_times(1, 5)), "sin(Mul[1/5, pi])"},
  });
}

TEST(SymFunc, SignRules) {
  using F = SymFunc;
  const Sym x = V("x"), y = V("y");
  // sin, tan, sinh and asin pull a minus out of their argument and cos, sec and cosh drop it. acos
  // keeps a negative argument unchanged.
  check_trees({
      {"sin(1)", fn(F::sin, R(1)), "sin(1)"},
      {"sin(-1)", fn(F::sin, R(-1)), "Mul[-1, sin(1)]"},
      {"cos(-x)", fn(F::cos, -x), "cos(x)"},
      {"tan(-x)", fn(F::tan, -x), "Mul[-1, tan(x)]"},
      {"sec(-x)", fn(F::sec, -x), "sec(x)"},
      {"cosh(-x)", fn(F::cosh, -x), "cosh(x)"},
      {"sinh(-x)", fn(F::sinh, -x), "Mul[-1, sinh(x)]"},
      {"asin(1/2)", fn(F::asin, R(1, 2)), "asin(1/2)"},
      {"asin(-1/2)", fn(F::asin, R(-1, 2)), "Mul[-1, asin(1/2)]"},
      {"acos(-1/2)", fn(F::acos, R(-1, 2)), "acos(-1/2)"},
      // Both signs of -2x + 3y lead with a minus; the negation -3y + 2x sorts
      // first, so it is the canonical argument.
      {"both signs negative", fn(F::sin, R(-2) * x + R(3) * y), "Mul[-1, sin(Add[Mul[-3, y], Mul[2, x]])]"},
      {"sum of numbers", fn(F::sin, x - x + R(-3)), "Mul[-1, sin(3)]"},
  });
  // -2x + 3y is stored with Mul[-2, x] first, because Mul lists compare by their leading
  // coefficient. x - y is stored with the symbol x first, since symbols sort before products.
  EXPECT_TRUE(has_negative_lead(R(-2) * x + R(3) * y));
  EXPECT_FALSE(has_negative_lead(x - y));
  EXPECT_FALSE(has_negative_lead(make_add({R(-1), x})));  // the first term that is no number decides
}

TEST(SymFunc, InverseExpLogAndAbs) {
  using F = SymFunc;
  const Sym x = V("x");
  // A zoo argument gives nan for sin and exp but zoo for log and Abs. Abs leaves an even power
  // bare but keeps an odd one.
  check_trees({
      {"asin(1)", fn(F::asin, R(1)), "Mul[1/2, pi]"},
      {"asin(-1)", fn(F::asin, R(-1)), "Mul[-1/2, pi]"},
      {"atan(1)", fn(F::atan, R(1)), "Mul[1/4, pi]"},
      {"atan(0)", fn(F::atan, R(0)), "0"},
      {"acos(0)", fn(F::acos, R(0)), "Mul[1/2, pi]"},
      {"acos(1)", fn(F::acos, R(1)), "0"},
      {"acos(-1)", fn(F::acos, R(-1)), "pi"},
      {"cosh(0)", fn(F::cosh, R(0)), "1"},
      {"exp(0)", fn(F::exp, R(0)), "1"},
      {"exp(1)", fn(F::exp, R(1)), "E"},
      {"exp(log(x))", fn(F::exp, fn(F::log, x)), "x"},
      {"log(exp(x))", fn(F::log, fn(F::exp, x)), "x"},
      {"log(E)", fn(F::log, sym_e()), "1"},
      {"log(0)", fn(F::log, R(0)), "zoo"},
      {"log(1)", fn(F::log, R(1)), "0"},
      {"Abs(-3/2)", fn(F::Abs, R(-3, 2)), "3/2"},
      {"Abs(-x)", fn(F::Abs, -x), "Abs(x)"},
      {"Abs(Abs(x))", fn(F::Abs, fn(F::Abs, x)), "Abs(x)"},
      {"Abs(x**2)", fn(F::Abs, pw(x, R(2))), "Pow(x, 2)"},
      {"Abs(x**3)", fn(F::Abs, pw(x, R(3))), "Abs(Pow(x, 3))"},
      {"sin(zoo)", fn(F::sin, sym_zoo()), "nan"},
      {"exp(zoo)", fn(F::exp, sym_zoo()), "nan"},
      {"log(zoo)", fn(F::log, sym_zoo()), "zoo"},
      {"Abs(zoo)", fn(F::Abs, sym_zoo()), "zoo"},
      {"cos(nan)", fn(F::cos, sym_nan()), "nan"},
  });
}

}  // namespace
}  // namespace qv
