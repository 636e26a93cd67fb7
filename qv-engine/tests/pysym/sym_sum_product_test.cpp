/*
 * Checks sym_add and sym_mul: folding of numbers, the absorbing zoo and nan, merging of like terms
 * and powers, flattening and sorting. It also checks negation, coefficient splitting and turning a
 * Poly into a sum. Rows built with ok(...) pass explicit lists to the constructors; the other rows
 * go through the support operators.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pysym/sym_test_support.hpp"

namespace qv {
namespace {

using namespace qv::sym_test;

TEST(SymAdd, FoldsMergesAndSorts) {
  const Sym x = V("x"), y = V("y"), s2 = sqrt_of(R(2));
  check_trees({
      {"empty", ok(sym_add({})), "0"},
      {"one term", ok(sym_add({x})), "x"},
      {"numbers", ok(sym_add({R(1), R(2)})), "3"},
      {"zero dropped", ok(sym_add({x, R(0)})), "x"},
      {"zoo absorbs", ok(sym_add({sym_zoo(), R(5)})), "zoo"},
      {"two zoo", ok(sym_add({sym_zoo(), sym_zoo()})), "nan"},
      {"nan first", ok(sym_add({sym_nan(), sym_zoo()})), "nan"},
      {"like terms", R(2) * x + R(3) * x, "Mul[5, x]"},
      {"like products", x * y + R(2) * x * y, "Mul[3, x, y]"},
      {"like roots", s2 + R(2) * s2, "Mul[3, Pow(2, 1/2)]"},
      {"cancel", x - x, "0"},
      {"apart", x + x * y, "Add[x, Mul[x, y]]"},
      {"apart powers", x + pw(x, R(2)), "Add[x, Pow(x, 2)]"},
      {"number first", x + R(1), "Add[1, x]"},
      {"flattened", ok(sym_add({x + R(1), y + R(2)})), "Add[3, x, y]"},
  });
}

TEST(SymMul, FoldsMergesAndSorts) {
  const Sym x = V("x"), y = V("y"), s2 = sqrt_of(R(2));
  check_trees({
      {"zero times zoo", ok(sym_mul({R(0), sym_zoo()})), "nan"},
      {"zero", ok(sym_mul({R(0), x})), "0"},
      {"zoo", ok(sym_mul({R(2), sym_zoo()})), "zoo"},
      {"distributed", ok(sym_mul({R(-1), x + y})), "Add[Mul[-1, x], Mul[-1, y]]"},
      {"not distributed", ok(sym_mul({R(2), x + R(1), y})), "Mul[2, y, Add[1, x]]"},
      {"coefficient one", ok(sym_mul({R(1, 2), R(2)})), "1"},
      {"coefficient", ok(sym_mul({R(3), x})), "Mul[3, x]"},
      {"unit", ok(sym_mul({R(1), x})), "x"},
      {"square", x * x, "Pow(x, 2)"},
      {"inverse", x * pw(x, R(-1)), "1"},
      {"exponents add", pw(x, R(2)) * pw(x, R(3)), "Pow(x, 5)"},
      {"roots", s2 * s2, "2"},
      {"e merges", sym_e() * fn(SymFunc::exp, x), "exp(Add[1, x])"},
      {"exp merges", fn(SymFunc::exp, x) * fn(SymFunc::exp, y), "exp(Add[x, y])"},
      // The merged power of 8 holds a number (2*sqrt(2)) which goes into the
      // coefficient; the list is not merged again.
      {"merged once", ok(sym_mul({pw(R(8), x), pw(R(8), R(1, 2) - x), s2})), "Mul[2, Pow(2, 1/2), Pow(2, 1/2)]"},
      {"one over zero", R(1) / R(0), "zoo"},
      {"zero over zero", R(0) / R(0), "nan"},
  });
}

TEST(SymSumProduct, NegationAndCoefficients) {
  const Sym x = V("x"), y = V("y");
  check_trees({
      {"neg number", -R(3), "-3"},
      {"neg neg", -(-x), "x"},
      {"neg sum", -(x - y), "Add[y, Mul[-1, x]]"},
  });
  // sym_split_coeff separates the rational coefficient from the rest. For a bare number, the rest
  // is 1.
  const auto [c, rest] = sym_split_coeff(R(3) * x * y);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(tree(rest), "Mul[x, y]");
  EXPECT_EQ(tree(sym_split_coeff(R(7)).second), "1");
  EXPECT_EQ(tree(ok(sym_coeff_mul(mpq_class(2), x + R(1)))), "Add[2, Mul[2, x]]");
}

TEST(SymSumProduct, PolynomialAsExpression) {
  // Coefficients run from degree 0 upward, so {1, 0, 3} is 1 + 3*x**2. The zero term is dropped,
  // and an empty list gives 0.
  const Poly p{{mpq_class(1), mpq_class(0), mpq_class(3)}, "x", std::nullopt};
  EXPECT_EQ(tree(ok(poly_as_expr(p))), "Add[1, Mul[3, Pow(x, 2)]]");
  EXPECT_EQ(tree(ok(poly_as_expr(Poly{{}, "x", std::nullopt}))), "0");
}

}  // namespace
}  // namespace qv
