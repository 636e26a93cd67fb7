/*
 * Tests bisect_root(f, lo, hi, n) through Counted, which wraps a C++ function as a runtime
 * function and counts how often the search calls it. The call counts show that both ends are
 * evaluated first, that each halving evaluates one midpoint, and that an end or midpoint with
 * value zero ends the search. A bracket without a sign change is refused, and runtime errors from
 * f or from the arguments pass through unchanged.
 */
#include "support/root_finding.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using body::V;

// A runtime function that counts its calls.
struct Counted {
  int calls = 0;
  // fn is the runtime function passed to bisect_root, and calls is raised before each call to f.
  V fn;
  explicit Counted(std::function<V(const V&)> f)
      : fn(body::function([this, f](const PyVec& args) {
          ++calls;
          return f(V(args.at(0)));
        })) {}
};

V x_squared_minus_two(const V& x) { return x * x - 2; }

TEST(RootFindingTest, HalvesUntilTheMidpointMeetsAnEnd) {
  Counted f(x_squared_minus_two);
  PyResult r = bisect_root(f.fn, I(0), I(2), I(100));
  EXPECT_EQ(show(r), "1.414213562373095");
  // From [0, 2] the halvings stop once the midpoint can no longer differ from an end in doubles.
  EXPECT_EQ(f.calls, 2 + 53);  // both ends, then 53 halvings
}

TEST(RootFindingTest, HalvingCountLimitsTheSearch) {
  struct Case {
    std::function<V(const V&)> f;
    V n;
    std::string want;
    int calls;
  } cases[] = {
      {x_squared_minus_two, I(0), "1.0", 2},
      {x_squared_minus_two, I(-3), "1.0", 2},
      {x_squared_minus_two, I(1), "1.5", 3},
      {x_squared_minus_two, B(true), "1.5", 3},
      {x_squared_minus_two, I(2), "1.25", 4},
      // Found exactly at the second midpoint: 1.0, then 0.5.
      {[](const V& x) { return x - 0.5; }, I(10), "0.5", 4},
  };
  // With n = 0 or less, the midpoint 1.0 comes back unevaluated. With n = 1, f(1) = -1 moves lo to
  // 1 and 1.5 is returned. With n = 2, f(1.5) = 0.25 moves hi back, which gives 1.25.
  for (const auto& c : cases) {
    Counted f(c.f);
    EXPECT_EQ(show(bisect_root(f.fn, I(0), I(2), c.n)), c.want) << py_repr(c.n.get());
    EXPECT_EQ(f.calls, c.calls) << py_repr(c.n.get());
  }
}

TEST(RootFindingTest, AnEndWithAZeroValueIsReturnedItself) {
  // f(lo) == 0 wins whatever f(hi) is, even a value that cannot be compared.
  Counted at_lo([](const V& x) { return x == 0 ? V(0.0) : V("not a number"); });
  // The shown "0" is lo itself, an int, not a float midpoint.
  EXPECT_EQ(show(bisect_root(at_lo.fn, I(0), F(2.0), I(50))), "0");
  EXPECT_EQ(at_lo.calls, 2);

  Counted at_hi([](const V& x) { return x - 2; });
  EXPECT_EQ(show(bisect_root(at_hi.fn, F(0.5), I(2), I(50))), "2");
  EXPECT_EQ(at_hi.calls, 2);
}

TEST(RootFindingTest, BracketWithoutSignChangeIsRefused) {
  struct Case {
    V flo, fhi;
  } cases[] = {
      {I(-1), I(-2)},
      {F(1.0), F(3.0)},
      {F(kNaN), I(-1)},  // NaN counts as not positive
      {F(kNaN), F(kNaN)},
  };
  for (const auto& c : cases) {
    // The lambda captures c by reference, so it gives flo at the left end 0 and fhi everywhere
    // else.
    V f = body::function([&](const PyVec& args) { return V(args.at(0)) == 0 ? c.flo : c.fhi; });
    EXPECT_EQ(show(bisect_root(f, I(0), I(1), I(10))), "Value: no root in the interval")
        << py_repr(c.flo.get()) << " " << py_repr(c.fhi.get());
  }
}

TEST(RootFindingTest, RuntimeErrorsPassThrough) {
  V f(body::function([](const PyVec& args) { return x_squared_minus_two(V(args.at(0))); }));
  // A non-callable f fails, and so does a count that is a float or an int too large for 64 bits.
  EXPECT_EQ(show(bisect_root(I(3), I(0), I(2), I(10))), "Type: object is not callable");
  EXPECT_EQ(show(bisect_root(f, I(0), I(2), F(10.0))), "Type: an integer is required");
  EXPECT_EQ(show(bisect_root(f, I(0), I(2), Big10(30))), "Unsupported: an integer beyond 64 bits");

  V fails_inside(body::function([](const PyVec& args) {
    V x(args.at(0));
    if (x != 0 && x != 2) body::raise(PyError::zero_division());
    return x - 1;
  }));
  // f raises at the first midpoint 1, and that error is the result.
  EXPECT_EQ(show(bisect_root(fails_inside, I(0), I(2), I(10))), "ZeroDivision");
  V not_a_number(body::function([](const PyVec&) { return V("x"); }));
  // Comparing the text "x" with zero fails with a Type error, whatever its message.
  EXPECT_EQ(show(bisect_root(not_a_number, I(0), I(2), I(10))).rfind("Type", 0), 0u);
}

}  // namespace
}  // namespace qv::act
