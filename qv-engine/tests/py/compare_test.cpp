/*
 * Tests for the comparison functions: py_cmp's three-way ordering and its errors, py_eq across
 * kinds, py_less and py_less_equal, py_is identity, and sorting with py_sorted and py_sort_values.
 * Most results are turned into strings through ordering_name or describe. That lets the case
 * tables state orderings, booleans and errors, including the error kind and message, as short
 * text. Self-containing containers are paired with a CycleBreaker that empties them on scope exit.
 * One test moves the shared work-step limit and restores it with reset_work_limit before
 * returning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"
#include "py/compare.hpp"
#include "py/work.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using namespace qv::test_support;

// Anything other than the three listed orderings prints as "Unordered", so an unexpected value
// still gives a comparable string.
std::string ordering_name(Ordering o) {
  switch (o) {
    case Ordering::Less: return "Less";
    case Ordering::Equal: return "Equal";
    case Ordering::Greater: return "Greater";
    default: return "Unordered";
  }
}

// On success this returns the ordering name, and otherwise describe's rendering of the error. That
// is why the cases expect errors as "Type: ..." or "Unsupported: ...".
std::string cmp_text(const PyValue& a, const PyValue& b) {
  auto r = py_cmp(a, b);
  return r.ok() ? ordering_name(r.value()) : describe(r.error());
}

struct CmpCase {
  const char* name;
  PyValue a, b;
  const char* expected;
};

// Bools order as ints. Texts order by unsigned UTF-8 bytes with a prefix first, and lists and
// tuples order at the first differing element, then by length. Int, big int, float and Fraction
// compare with one another by value. None, complex, and a tuple with a list refuse with a type
// error, and NaN anywhere gives an Unsupported error rather than Unordered. A big int or Fraction
// paired with a text uses the "unsupported operand" wording.
TEST(PyCmp, OrdersAndRefusals) {
  const CmpCase cases[] = {
      {"int with True", I(1), B(true), "Equal"},
      {"int with float", I(2), F(2.5), "Less"},
      {"texts by first byte", S("b"), S("ab"), "Greater"},
      {"prefix text first", S("ab"), S("abc"), "Less"},
      {"texts by unsigned UTF-8 bytes", S("\xc3\xa9"), S("z"), "Greater"},
      {"lists at first difference", L({I(1), I(2)}), L({I(1), I(3)}), "Less"},
      {"shorter list first", L({I(1), I(2)}), L({I(1), I(2), I(0)}), "Less"},
      {"equal tuples", T({I(1), F(2.0)}), T({I(1), I(2)}), "Equal"},
      {"tuple with list", T({I(1)}), L({I(1)}), "Type: '<' not supported"},
      {"None with None", None(), None(), "Type: '<' not supported"},
      {"text with number", S("a"), I(1), "Type: '<' not supported"},
      {"complex pair", C(1, 0), C(2, 0), "Type: '<' not supported"},
      {"element error passes up", L({I(1), S("a")}), L({I(1), I(2)}), "Type: '<' not supported"},
      {"float with NaN", F(1.0), F(kNaN), "Unsupported: nan"},
      {"NaN elements", L({F(kNaN)}), L({F(kNaN)}), "Unsupported: nan"},
      {"big int above float exactly", P2(64, 1), F(18446744073709551616.0), "Greater"},
      {"big int below +inf", P2(64), F(kInf), "Less"},
      {"-inf below big int", F(-kInf), P2(64), "Less"},
      {"Fraction above its rounded float", Q(1, 3), F(1.0 / 3.0), "Greater"},
      {"Fraction with NaN", Q(1, 2), F(kNaN), "Unsupported: nan"},
      {"Fraction with int", Q(7, 2), I(3), "Greater"},
      {"big int with text", P2(70), S("a"), "Type: unsupported operand for <"},
      {"text with Fraction", S("a"), Q(1, 2), "Type: unsupported operand for <"},
  };
  for (const auto& c : cases) EXPECT_EQ(cmp_text(c.a, c.b), c.expected) << c.name;
}

// Lists are ordered at the first position that py_eq finds unequal; the int
// 2**53 + 1 equals 2.0**53 under py_eq, so the second position decides.
TEST(PyCmp, SkipsPositionsThatCompareEqual) {
  // As integers, the first elements differ by one, yet the result comes from the second position,
  // where 1 < 2.
  EXPECT_EQ(cmp_text(L({P2(53, 1), I(1)}), L({F(9007199254740992.0), I(2)})), "Less");
}

struct EqCase {
  const char* name;
  PyValue a, b;
  bool expected;
};

// py_eq returns a plain bool, so mismatched kinds are simply unequal. A 64-bit int meets a float
// as doubles, so 2**53+1 equals 2.0**53, while a big int compares exactly, so 2**64+1 differs from
// 2.0**64. Dicts and sets ignore order, dict keys match under py_eq, and a NaN part makes the
// values unequal, even inside a list.
TEST(PyEq, ValuesAcrossKinds) {
  const EqCase cases[] = {
      {"int 2**53+1 with 2.0**53 (as doubles)", P2(53, 1), F(9007199254740992.0), true},
      {"big int 2**64+1 with 2.0**64 (exact)", P2(64, 1), F(18446744073709551616.0), false},
      {"big int 2**64 with 2.0**64", P2(64), F(18446744073709551616.0), true},
      {"separately made big ints", P2(70), P2(70), true},
      {"1 and 1.0", I(1), F(1.0), true},
      {"1 and True", I(1), B(true), true},
      {"1.0 and True", F(1.0), B(true), true},
      {"0.1 and Fraction(1, 10)", F(0.1), Q(1, 10), false},
      {"Fraction(1, 2) and 0.5", Q(1, 2), F(0.5), true},
      {"Fraction(2, 1) and 2", Q(2, 1), I(2), true},
      {"Fraction and infinity", Q(1, 2), F(kInf), false},
      {"1 + 0j and 1", C(1, 0), I(1), true},
      {"1 and 1 + 1j", I(1), C(1, 1), false},
      {"complex with NaN part", C(1, kNaN), C(1, kNaN), false},
      {"complex with text", C(1, 0), S("1"), false},
      {"NaN and NaN", F(kNaN), F(kNaN), false},
      {"[NaN] and [NaN]", L({F(kNaN)}), L({F(kNaN)}), false},
      {"None and None", None(), None(), true},
      {"None and 0", None(), I(0), false},
      {"0 and None", I(0), None(), false},
      {"text and int", S("1"), I(1), false},
      {"equal texts", S("h\xc3\xa9"), S("h\xc3\xa9"), true},
      {"texts differing in the last byte", S("AV"), S("AW"), false},
      {"a text and its prefix", S("AV"), S("A"), false},
      {"dicts in any order", D({{I(1), S("a")}, {I(2), S("b")}}), D({{I(2), S("b")}, {I(1), S("a")}}), true},
      {"dicts differing in a value", D({{I(1), S("a")}}), D({{I(1), S("b")}}), false},
      {"dict keys equal by value", D({{I(1), S("a")}}), D({{F(1.0), S("a")}}), true},
      {"sets in any order", Set({I(1), I(2)}), Set({I(2), I(1)}), true},
      {"sets differing", Set({I(1), I(2)}), Set({I(1), I(3)}), false},
      {"sets of different sizes", Set({I(1)}), Set({I(1), I(2)}), false},
      {"list and tuple", L({I(1), I(2)}), T({I(1), I(2)}), false},
      {"nested lists", L({L({I(1)}), T({S("x")})}), L({L({F(1.0)}), T({S("x")})}), true},
      {"lists of different lengths", L({I(1)}), L({I(1), I(1)}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(py_eq(c.a, c.b), c.expected) << c.name;
}

// The copy refers to the same text, and two separately made empty texts are equal as well.
TEST(PyEq, CopiesOfOneTextAreEqual) {
  const PyValue text = S("factor");
  const PyValue copy = text;
  EXPECT_TRUE(py_eq(text, copy));
  EXPECT_TRUE(py_eq(S(""), S("")));
}

// A function is unequal even to itself, and py_is also reports it as not identical to itself.
TEST(PyEq, FunctionsAreNeverEqual) {
  PyValue f = py_function_new([](const PyVec&) -> PyResult { return PyValue::none(); });
  EXPECT_FALSE(py_eq(f, f));
  EXPECT_FALSE(py_is(f, f));
}

// Breaks the reference cycle a self-holding container makes.
struct CycleBreaker {
  PyValue v;
  // Emptying the items removes the container's reference to itself, so the object can be released
  // once the test's own handles go. This runs at scope exit, after the assertions.
  ~CycleBreaker() {
    if (v.is(Kind::List)) v.list().items.clear();
    if (v.is(Kind::Set)) v.set().items.clear();
    if (v.is(Kind::Dict)) v.dict().items.clear();
  }
};

// For a list holding itself, py_eq gives false instead of failing, while py_cmp returns
// recursion_error.
TEST(SelfContaining, EqualityIsFalseAndOrderingIsARecursionError) {
  PyValue l = L({I(1)});
  // The guard is made before the cycle, so it still empties the list if an ASSERT below returns
  // early.
  CycleBreaker guard{l};
  l.list().items.push_back(l);
  EXPECT_FALSE(py_eq(l, l));
  auto o = py_cmp(l, l);
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.error(), recursion_error());
  // A later, ordinary comparison is unaffected.
  EXPECT_TRUE(py_eq(L({I(1)}), L({I(1)})));
}

TEST(SelfContaining, DictHoldingItself) {
  PyValue d = D({});
  CycleBreaker guard{d};
  // The dict's only value is the dict itself, and equality on it must finish and return false.
  d.dict().items.emplace_back(I(1), d);
  EXPECT_FALSE(py_eq(d, d));
}

// Two sets that hold each other: every member may match several others, so
// unless the whole walk gives up at the depth limit this never finishes.
TEST(SelfContaining, SetsHoldingEachOtherFinish) {
  PyValue s = Set({}), u = Set({});
  CycleBreaker gs{s}, gu{u};
  // Each set holds both sets, so matching any member against the other set leads back into both
  // sets again.
  s.set().items = {s, u};
  u.set().items = {s, u};
  EXPECT_FALSE(py_eq(s, u));
  // set_is_subset must also finish on this pair and return false.
  EXPECT_FALSE(set_is_subset(s, u));
}

// One hundred levels of nesting on each side succeed for both py_eq and py_cmp, so the depth limit
// lies above that.
TEST(DeepNesting, EqualWellBelowTheDepthLimit) {
  PyValue a = I(0), b = I(0);
  for (int i = 0; i < 100; ++i) {
    a = L({a});
    b = L({b});
  }
  EXPECT_TRUE(py_eq(a, b));
  EXPECT_EQ(cmp_text(a, b), "Equal");
}

// Chooses whether a row calls py_less or py_less_equal.
enum class Op { Less, LessEqual };

struct OperatorCase {
  const char* name;
  Op op;
  PyValue a, b;
  const char* expected;
};

// A NaN gives False when the other side is a 64-bit int or float, but an error when it is a
// Fraction or big int. Sets order by subset: < needs a proper subset and <= also accepts equal
// sets. A set paired with a list is refused with the operand wording for that operator. The 2**53
// and 2**64 rows repeat py_eq's split between comparing as doubles and comparing exactly.
TEST(PyLess, OperatorsByKind) {
  const OperatorCase cases[] = {
      {"1 < NaN", Op::Less, I(1), F(kNaN), "False"},
      {"NaN <= NaN", Op::LessEqual, F(kNaN), F(kNaN), "False"},
      {"Fraction < NaN", Op::Less, Q(1, 2), F(kNaN), "Unsupported: nan"},
      {"big int <= NaN", Op::LessEqual, P2(64), F(kNaN), "Unsupported: nan"},
      {"text < int", Op::Less, S("a"), I(1), "Type: '<' not supported"},
      {"text <= int", Op::LessEqual, S("a"), I(1), "Type: '<' not supported"},
      {"True < 2", Op::Less, B(true), I(2), "True"},
      {"2 <= 2", Op::LessEqual, I(2), I(2), "True"},
      {"2.0**53 < int 2**53+1 (as doubles)", Op::Less, F(9007199254740992.0), P2(53, 1), "False"},
      {"2.0**64 < big 2**64+1 exactly", Op::Less, F(18446744073709551616.0), P2(64, 1), "True"},
      {"big 2**64+1 <= 2.0**64 exactly", Op::LessEqual, P2(64, 1), F(18446744073709551616.0), "False"},
      {"int 2**53+1 <= 2.0**53 as doubles", Op::LessEqual, P2(53, 1), F(9007199254740992.0), "True"},
      {"int 2**53+1 <= int 2**53", Op::LessEqual, P2(53, 1), P2(53), "False"},
      {"int <= big int", Op::LessEqual, I(5), P2(64), "True"},
      {"Fraction <= equal float", Op::LessEqual, Q(1, 2), F(0.5), "True"},
      {"Fraction < equal float", Op::Less, Q(1, 2), F(0.5), "False"},
      {"'ab' < 'b'", Op::Less, S("ab"), S("b"), "True"},
      {"[1] <= [1]", Op::LessEqual, L({I(1)}), L({I(1)}), "True"},
      {"{1} < {1, 2}", Op::Less, Set({I(1)}), Set({I(1), I(2)}), "True"},
      {"{1, 2} < {1, 2}", Op::Less, Set({I(1), I(2)}), Set({I(1), I(2)}), "False"},
      {"{1, 2} <= {2, 1}", Op::LessEqual, Set({I(1), I(2)}), Set({I(2), I(1)}), "True"},
      {"{} <= {}", Op::LessEqual, Set({}), Set({}), "True"},
      {"{3} <= {1, 2}", Op::LessEqual, Set({I(3)}), Set({I(1), I(2)}), "False"},
      {"set < list", Op::Less, Set({I(1)}), L({I(1), I(2)}), "Type: unsupported operand for <"},
      {"list <= set", Op::LessEqual, L({I(1)}), Set({I(1)}), "Type: unsupported operand for <="},
  };
  for (const auto& c : cases) {
    // describe renders a successful result as "True" or "False" and an error as its kind and text.
    auto r = c.op == Op::Less ? py_less(c.a, c.b) : py_less_equal(c.a, c.b);
    EXPECT_EQ(describe(r), c.expected) << c.name;
  }
}

// Of the four calls, only py_less and py_less_equal add a step each, so the count rises by exactly
// 2.
TEST(PyLess, CountsOneWorkStepAndStopsAtTheLimit) {
  const auto before = work_steps();
  (void)py_less(I(1), I(2));
  (void)py_less_equal(I(1), I(2));
  (void)py_cmp(I(1), I(2));
  (void)py_eq(I(1), I(2));
  EXPECT_EQ(work_steps() - before, 2u);

  // A limit equal to the current count leaves no steps for the calls that follow.
  set_work_limit(work_steps());
  // The step fails before any operand is examined: no Type error here.
  EXPECT_EQ(describe(py_less(Set({}), I(1))), "Unsupported: work limit");
  EXPECT_EQ(describe(py_less_equal(I(1), I(2))), "Unsupported: work limit");
  // This restores the limit so later tests run normally. take_work_stop must then report true,
  // because the limit was hit.
  reset_work_limit();
  EXPECT_TRUE(take_work_stop());
}

struct IsCase {
  const char* name;
  PyValue a, b;
  bool expected;
};

// Separately made ints at -5 and 256 are identical, but those at -6 and 257 are not. None and True
// are identical to themselves. One float value is not identical even to itself. Copies of a
// PyValue share one list or text and so are identical, while equal values built apart are not.
TEST(PyIs, Identity) {
  PyValue list = L({I(1)});
  PyValue text = S("abc");
  PyValue same_float = F(1.0);
  const IsCase cases[] = {
      {"256", I(256), I(256), true},
      {"257", I(257), I(257), false},
      {"-5", I(-5), I(-5), true},
      {"-6", I(-6), I(-6), false},
      {"None", None(), None(), true},
      {"True", B(true), B(true), true},
      {"True and 1", B(true), I(1), false},
      {"one float", same_float, same_float, false},
      {"copies of one list", list, PyValue(list), true},
      {"equal lists", L({I(1)}), L({I(1)}), false},
      {"copies of one text", text, PyValue(text), true},
      {"equal texts made apart", S("abc"), S("abc"), false},
      {"one big int", P2(70), P2(70), false},
  };
  for (const auto& c : cases) EXPECT_EQ(py_is(c.a, c.b), c.expected) << c.name;
}

// The vector is moved into py_sorted. The result is either the sorted list rendered by describe or
// the error text.
std::string sorted_text(PyVec v, bool descending = false) {
  auto r = py_sorted(std::move(v), descending);
  if (!r.ok()) return describe(r.error());
  return describe(py_list_new(std::move(r).value()));
}

// Ascending order keeps equal values in input order, so 2 comes before 2.0. The descending result
// is the ascending one reversed, so 2.0 comes first there.
TEST(PySorted, StableAscendingAndDescending) {
  EXPECT_EQ(sorted_text({I(3), I(1), F(2.5), B(true)}), "[1, True, 2.5, 3]");
  EXPECT_EQ(sorted_text({I(2), I(1), F(2.0)}), "[1, 2, 2.0]");
  EXPECT_EQ(sorted_text({I(2), I(1), F(2.0)}, true), "[2.0, 2, 1]");
  EXPECT_EQ(sorted_text({}), "[]");
  EXPECT_EQ(sorted_text({S("b"), S("ab"), S("a")}), "['a', 'ab', 'b']");
  EXPECT_EQ(sorted_text({I(1), S("a")}), "Type: '<' not supported");
  EXPECT_EQ(sorted_text({F(1.0), F(kNaN)}), "Unsupported: nan");
}

// Long enough for the merge passes: equal keys alternate between ints and
// floats, so any unstable step shows up in the kinds.
TEST(PySorted, LongVectorsStayStable) {
  // Keys are (i * 37) % 11. Since 37 and 11 share no factor, each run of 11 positions covers every
  // key 0..10 in a shuffled order. Odd positions are floats, so the kinds expose any reordering of
  // ties.
  PyVec v;
  std::vector<std::pair<int, int>> expected;  // (key, original position)
  for (int i = 0; i < 203; ++i) {
    const int key = (i * 37) % 11;
    v.push_back(i % 2 ? F(key) : I(key));
    expected.emplace_back(key, i);
  }
  // Sorting the (key, position) pairs stably by key gives the reference order, with ties in input
  // order.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  auto r = py_sorted(v, false);
  ASSERT_TRUE(r.ok());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PyValue& got = r.value()[i];
    // An odd original position was built as a float, so each slot's kind shows whether its tie
    // kept its input order.
    EXPECT_EQ(got.kind(), expected[i].second % 2 ? Kind::Float : Kind::Int) << i;
    EXPECT_TRUE(py_eq(got, I(expected[i].first))) << i;
  }
}

// py_sort_values reports a failure through the optional out-parameter. With one text among 40
// ints, the slot holds the '<' type error, and the sort still returns with all elements in place.
TEST(PySortValues, ErrorSlotKeepsTheFailureAndSortFinishes) {
  PyVec v;
  for (int i = 40; i > 0; --i) v.push_back(I(i));
  v.push_back(S("x"));
  std::optional<PyError> error;
  py_sort_values(v, error);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, PyError::type("'<' not supported"));
  EXPECT_EQ(v.size(), 41u);  // nothing lost
}

}  // namespace
}  // namespace qv
