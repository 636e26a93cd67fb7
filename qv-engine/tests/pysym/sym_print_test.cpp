/*
 * Checks sym_print's text for sums, products, powers and leaves, and the degree and order it uses
 * to arrange printed terms. On a mismatch, check also shows the stored tree, so a printing fault
 * can be told apart from a construction fault.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pysym/sym_test_support.hpp"

namespace qv {
namespace {

using namespace qv::sym_test;

struct Case {
  Sym value;
  const char* text;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(sym_print(c.value), c.text) << tree(c.value);
}

TEST(SymPrint, Sums) {
  const Sym x = V("x"), y = V("y");
  // The stored Add[1, Mul[2, x], Pow(x, 2)] prints as x**2 + 2*x + 1: higher degree first, numbers
  // last. A leading negative term keeps its minus, as in -x + 1.
  check({
      {make_add({R(1), R(2) * x, pw(x, R(2))}), "x**2 + 2*x + 1"},
      {x - R(1), "x - 1"},
      {R(1) - x, "-x + 1"},
      {y - x, "y - x"},  // equal degrees keep the stored order
      {x + sym_pi(), "x + pi"},
      {x + R(1) / x, "x + 1/x"},
      {x + sqrt_of(x), "x + sqrt(x)"},
      {R(1) - x / R(2), "-x/2 + 1"},
      {x - R(1, 2), "x - 1/2"},
  });
}

TEST(SymPrint, Products) {
  const Sym x = V("x"), y = V("y"), z = V("z");
  // A fractional coefficient splits around the symbol, so -3/2 * x prints as -3*x/2. Several
  // factors in a denominator share one parenthesised group after the slash.
  check({
      {-x, "-x"},
      {x / R(2), "x/2"},
      {R(-3) * x / R(2), "-3*x/2"},
      {R(2) / x, "2/x"},
      {R(-1) / x, "-1/x"},
      {x / (y * z), "x/(y*z)"},
      {R(2) / (R(3) * x), "2/(3*x)"},
      {y * (x + R(1)), "y*(x + 1)"},
      {x / sqrt_of(y), "x/sqrt(y)"},
      {x * sqrt_of(y), "x*sqrt(y)"},
      {-sym_pi(), "-pi"},
      {R(1, 2) * sqrt_of(R(2)), "sqrt(2)/2"},
  });
}

TEST(SymPrint, Powers) {
  const Sym x = V("x"), y = V("y");
  // A base or exponent that is not a plain symbol or positive integer gets parentheses. Exponent
  // 1/2 prints as sqrt, and -1/2 prints as 1/sqrt.
  check({
      {R(1) / x, "1/x"},
      {R(1) / (x + R(1)), "1/(x + 1)"},
      {pw(x + R(1), R(-1, 2)), "1/sqrt(x + 1)"},
      {sqrt_of(R(2) * x), "sqrt(2*x)"},
      {pw(R(2) * x, R(1, 3)), "(2*x)**(1/3)"},
      {pw(x + R(1), R(2)), "(x + 1)**2"},
      {pw(x, R(-2)), "x**(-2)"},
      {pw(x, R(2, 3)), "x**(2/3)"},
      {pw(R(1, 2), x), "(1/2)**x"},
      {pw(R(-2), x), "(-2)**x"},
      {pw(R(2), x), "2**x"},
      {pw(x, y), "x**y"},
      {pw(x, y + R(1)), "x**(y + 1)"},
      {pw(x, fn(SymFunc::sin, y)), "x**(sin(y))"},
      {pw(x, sym_pi()), "x**pi"},
      {pw(pw(x, R(2)), R(1, 3)), "(x**2)**(1/3)"},
      {sqrt_of(R(1, 3)), "1/sqrt(3)"},
      {pw(R(3), R(-1, 2)), "sqrt(3)/3"},
  });
}

TEST(SymPrint, Leaves) {
  check({
      {R(-1, 2), "-1/2"},
      {R(5), "5"},
      {sym_pi(), "pi"},
      {sym_e(), "E"},
      {sym_zoo(), "zoo"},
      {sym_nan(), "nan"},
      {fn(SymFunc::Abs, V("x")), "Abs(x)"},
  });
}

TEST(SymPrint, DegreesForPrinting) {
  const Sym x = V("x");
  EXPECT_EQ(print_degree(x), 1);
  // Exponents of symbol factors add up: 3*x*x**2 has degree 1 + 2 = 3, and x**(-1/2) has degree
  // -1/2. A function call or a power of a sum counts as degree 0.
  EXPECT_EQ(print_degree(pw(x, R(-1, 2))), mpq_class(-1, 2));
  EXPECT_EQ(print_degree(R(3) * x * pw(x, R(2))), 3);
  EXPECT_EQ(print_degree(fn(SymFunc::sin, x)), 0);
  EXPECT_EQ(print_degree(pw(x + R(1), R(2))), 0);
  EXPECT_TRUE(print_order_less(x, R(1)));   // equal degree: a number last
  EXPECT_FALSE(print_order_less(R(1), x));
}

}  // namespace
}  // namespace qv
