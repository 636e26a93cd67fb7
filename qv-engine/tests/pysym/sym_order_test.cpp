/*
 * Checks sym_cmp, the total order on stored expressions, along with free-symbol listing, constancy
 * and rational reduction. expect_ascending compares every ordered pair of a chain, including each
 * element with itself. One call therefore checks equality with itself, both directions of each
 * comparison, and the whole chain's order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pysym/sym_order.hpp"
#include "pysym/sym_test_support.hpp"

namespace qv {
namespace {

using namespace qv::sym_test;

// Each expression is less than every one after it.
void expect_ascending(const std::vector<Sym>& chain) {
  for (std::size_t i = 0; i < chain.size(); ++i)
    for (std::size_t j = 0; j < chain.size(); ++j) {
      // The expected sign of i against j: -1 when i < j, 1 when i > j, and 0 on the diagonal, e.g.
      // i=0, j=2 wants -1.
      const int want = (i > j) - (i < j);
      EXPECT_EQ(sym_cmp(chain[i], chain[j]), want) << tree(chain[i]) << " vs " << tree(chain[j]);
    }
}

TEST(SymOrder, KindsOrderBeforeAnythingElse) {
  const Sym x = V("x");
  // The kind decides first, so even 1000000 sorts before pi, and nan sorts after zoo.
  expect_ascending({R(1000000), sym_pi(), sym_e(), x, x + R(1), R(2) * x, pw(x, R(2)), fn(SymFunc::sin, x),
                    sym_zoo(), sym_nan()});
}

TEST(SymOrder, WithinAKind) {
  const Sym x = V("x"), y = V("y");
  expect_ascending({R(-3), R(1, 1000), R(1, 2), R(2, 3)});
  // The uppercase B sorts before a, and the prefix a sorts before ab.
  expect_ascending({V("B"), V("a"), V("ab"), V("b")});
  // Lists compare element by element; a prefix is less.
  expect_ascending({make_add({R(1), x}), make_add({R(1), x, y}), make_add({R(1), y}), make_add({R(2), x})});
  expect_ascending({pw(x, R(2)), pw(x, R(3)), pw(y, R(2))});
  // Functions by kind first: sin(y) < cos(x).
  expect_ascending({fn(SymFunc::sin, y), fn(SymFunc::cos, x)});
  EXPECT_EQ(sym_cmp(sym_nan(), sym_nan()), 0);
  EXPECT_EQ(sym_cmp(sym_zoo(), sym_zoo()), 0);
  EXPECT_EQ(sym_cmp(x + R(1), V("x") + R(1)), 0);  // identical trees, distinct nodes
}

TEST(SymOrder, FreeSymbolsFollowTheStoredOrder) {
  const Sym x = V("x"), y = V("y"), z = V("z");
  const Sym e = y * x + pw(x, z);
  EXPECT_EQ(tree(e), "Add[Mul[x, y], Pow(x, z)]");
  // x occurs twice but is listed once, and the names come back in the stored order.
  EXPECT_EQ(sym_free_symbols(e), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_TRUE(sym_is_constant(sym_pi() + R(2)));
  EXPECT_FALSE(sym_is_constant(fn(SymFunc::sin, x)));
}

TEST(SymOrder, SmallRationalsAreReduced) {
  EXPECT_EQ(tree(sym_rational(-1, 2)), "-1/2");
  EXPECT_EQ(tree(sym_rational(4, 2)), "2");
  EXPECT_EQ(tree(sym_rational(0, 7)), "0");
}

}  // namespace
}  // namespace qv
