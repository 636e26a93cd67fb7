/*
 * Tests for container operations: indexing and item assignment, slicing, len, set construction,
 * zip, sum, iteration, in-place add and calls. Results and errors are rendered with describe and
 * compared with expected strings, where an error reads as its kind followed by its message.
 * Several tests rely on shared storage. Copies of a PyValue see each other's writes, an iterator
 * over a list reads the live list, and a ReadScope keeps writes to its container refused until the
 * scope ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/work.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using namespace qv::test_support;
// "héllo": five code points, six bytes.
const char* const kHello = "h\xc3\xa9llo";

struct ItemCase {
  const char* name;
  PyValue c, k;
  const char* expected;
};

// Text indexes count code points, and a negative index counts from the end; with five code points,
// -4 on kHello is position 1. An index out of range gives Index, True indexes as 1, a float is a
// type error and a big int is Unsupported. The most negative int is simply out of range. A dict
// lookup returns the first stored key equal under py_eq, so True finds the 1.0 entry.
TEST(PyGetitem, IndexRulesAndKinds) {
  const ItemCase cases[] = {
      {"text from the end", S("abc"), I(-1), "'c'"},
      {"text past the end", S("abc"), I(3), "Index"},
      {"text by code point", S(kHello), I(1), "'\xc3\xa9'"},
      {"text by code point from the end", S(kHello), I(-4), "'\xc3\xa9'"},
      {"list before the start", L({I(1), I(2)}), I(-3), "Index"},
      {"list by True", L({I(1), I(2)}), B(true), "2"},
      {"list by a float", L({I(1), I(2)}), F(2.0), "Type: an integer is required"},
      {"list by a big int", L({I(1), I(2)}), P2(70), "Unsupported: an integer beyond 64 bits"},
      {"list by the most negative int", L({I(1)}), I(std::numeric_limits<std::int64_t>::min()), "Index"},
      {"tuple from the end", T({I(1), S("x")}), I(-1), "'x'"},
      {"empty tuple", T({}), I(0), "Index"},
      {"dict by an equal key", D({{I(1), S("one")}}), F(1.0), "'one'"},
      {"dict, first equal key wins", D({{F(1.0), S("a")}, {S("k"), S("b")}}), B(true), "'a'"},
      {"int", I(5), I(0), "Type: object is not subscriptable"},
      {"set", Set({I(1)}), I(0), "Type: object is not subscriptable"},
      {"None", None(), I(0), "Type: object is not subscriptable"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(py_getitem(c.c, c.k)), c.expected) << c.name;
}

// Needs py_repr: the Key text is the repr of the missing key.
TEST(PyGetitem, MissingDictKeyNamesTheKey) {
  EXPECT_EQ(describe(py_getitem(D({{I(1), S("a")}}), S("k"))), "Key: 'k'");
}

struct SetItemCase {
  const char* name;
  PyValue c, k, v;
  const char* status;
  const char* after;
};

// Each failed assignment leaves the container as it was, which the after text confirms. Assigning
// through an equal dict key keeps the stored key and replaces only the value, and a new key is
// appended at the end. A list index past the end is refused rather than growing the list.
TEST(PySetitem, ReplacesAppendsAndRefuses) {
  const SetItemCase cases[] = {
      {"list last element", L({I(1), I(2)}), I(-1), I(9), "ok", "[1, 9]"},
      {"list past the end", L({I(1), I(2)}), I(5), I(9), "Index", "[1, 2]"},
      {"list by a float", L({I(1)}), F(0.0), I(9), "Type: an integer is required", "[1]"},
      {"dict equal key keeps its key", D({{I(1), S("a")}}), F(1.0), S("b"), "ok", "{1: 'b'}"},
      {"dict new key appended", D({{I(1), S("a")}}), S("k"), I(2), "ok", "{1: 'a', 'k': 2}"},
      {"tuple", T({I(1)}), I(0), I(9), "Type: object does not support item assignment", "(1,)"},
      {"text", S("ab"), I(0), S("x"), "Type: object does not support item assignment", "'ab'"},
      {"set", Set({I(1)}), I(0), I(9), "Type: object does not support item assignment", "{1}"},
  };
  // The case table is const, yet the write appears in describe(c.c), because the container is an
  // object that the PyValue refers to.
  for (const auto& c : cases) {
    PyStatus st = py_setitem(c.c, c.k, c.v);
    EXPECT_EQ(st.ok() ? std::string("ok") : describe(st.error()), c.status) << c.name;
    EXPECT_EQ(describe(c.c), c.after) << c.name;
  }
}

// b is a copy of a and refers to the same list, so the write through a shows through b.
TEST(PySetitem, SeenThroughEveryCopy) {
  PyValue a = L({I(1), I(2)});
  PyValue b = a;
  ASSERT_TRUE(py_setitem(a, I(0), S("x")).ok());
  EXPECT_EQ(describe(b), "['x', 2]");
}

// A write while the container is being read is refused and changes nothing.
TEST(ContainerGuard, WritesDuringAReadAreRefused) {
  PyValue list = L({I(1), I(2)});
  PyValue dict = D({{I(1), I(2)}});
  {
    // Both containers count as being read for this block, and py_iadd is refused as well as
    // py_setitem.
    ReadScope reading(list), reading_dict(dict);
    EXPECT_FALSE(py_setitem(list, I(0), I(7)).ok());
    EXPECT_FALSE(py_iadd(list, T({I(3)})).ok());
    EXPECT_FALSE(py_setitem(dict, I(5), I(7)).ok());
  }
  // The refused writes changed nothing, and once the scopes have ended the same write succeeds.
  EXPECT_EQ(describe(list), "[1, 2]");
  EXPECT_EQ(describe(dict), "{1: 2}");
  ASSERT_TRUE(py_setitem(list, I(0), I(7)).ok());
  EXPECT_EQ(describe(list), "[7, 2]");
}

TEST(ContainerGuard, DictAsAKeyOfItself) {
  PyValue d = D({});
  // Storing a dict as a key of itself succeeds with one entry, and py_is confirms that the key is
  // that very dict.
  ASSERT_TRUE(py_setitem(d, d, I(1)).ok());
  ASSERT_EQ(d.dict().items.size(), 1u);
  EXPECT_TRUE(py_is(d.dict().items[0].first, d));
  EXPECT_EQ(d.dict().items[0].second.as_int(), 1);
  d.dict().items.clear();  // break the cycle
}

TEST(ContainerGuard, ListExtendedByItselfDoublesOnce) {
  PyValue l = L({I(1), I(2)});
  // Extending a list by itself appends its two original elements once, rather than chasing the
  // growing list.
  auto r = py_iadd(l, l);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(describe(l), "[1, 2, 1, 2]");
}

struct SliceCase {
  const char* name;
  PyValue x;
  std::int64_t start;
  std::optional<std::int64_t> stop;
  const char* expected;
};

// Start and the optional stop are clamped to the length, and reversed bounds give an empty result.
// Texts slice by code point, while dicts and sets slice into a list, of keys for a dict. kMin and
// kMax clamp to the whole sequence, and an int is not iterable.
TEST(PySlice, BoundsAndResultKinds) {
  const auto kMin = std::numeric_limits<std::int64_t>::min();
  const auto kMax = std::numeric_limits<std::int64_t>::max();
  const SliceCase cases[] = {
      {"text", S("hello"), 1, 3, "'el'"},
      {"text by code points", S(kHello), 1, 3, "'\xc3\xa9l'"},
      {"text reversed bounds", S("abc"), 2, 1, "''"},
      {"list from the end, no stop", L({I(1), I(2), I(3)}), -2, std::nullopt, "[2, 3]"},
      {"list start past the end", L({I(1), I(2), I(3)}), 5, std::nullopt, "[]"},
      {"tuple to -1", T({I(1), I(2), I(3)}), 0, -1, "(1, 2)"},
      {"dict gives a list of keys", D({{I(1), S("a")}, {I(2), S("b")}}), 0, 1, "[1]"},
      {"set gives a list", Set({I(1), I(2)}), 1, std::nullopt, "[2]"},
      {"extreme bounds clamp", L({I(1), I(2)}), kMin, kMax, "[1, 2]"},
      {"extreme text bounds clamp", S("ab"), kMin, kMax, "'ab'"},
      {"int", I(5), 0, 1, "Type: object is not iterable"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(py_slice(c.x, c.start, c.stop)), c.expected) << c.name;
}

TEST(PyLen, CountsCodePointsAndElements) {
  // len counts code points in a text, so kHello's six bytes give 5.
  EXPECT_EQ(describe(py_len(S(kHello))), "5");
  EXPECT_EQ(describe(py_len(D({}))), "0");
  EXPECT_EQ(describe(py_len(Set({I(1), I(2)}))), "2");
  EXPECT_EQ(describe(py_len(T({I(1)}))), "1");
  EXPECT_EQ(describe(py_len(I(3))), "Type: object has no len()");
}

TEST(PySetNew, FirstOfEqualValuesStays) {
  // Of values equal under py_eq, the first is kept, so 1, 1.0 and True become 1. A text
  // contributes its characters, a dict its keys, and a float is not iterable.
  EXPECT_EQ(describe(py_set_new(L({I(1), F(1.0), B(true), I(2)}))), "{1, 2}");
  EXPECT_EQ(describe(py_set_new(S("abca"))), "{'a', 'b', 'c'}");
  EXPECT_EQ(describe(py_set_new(D({{I(1), I(0)}}))), "{1}");
  EXPECT_EQ(describe(py_set_new(F(1.0))), "Type: object is not iterable");
}

TEST(PyZip, PairsUpToTheShorter) {
  // Pairs are returned as a list of tuples, stopping at the shorter input. A non-iterable on
  // either side is a type error.
  EXPECT_EQ(describe(py_zip(L({I(1), I(2), I(3)}), S("ab"))), "[(1, 'a'), (2, 'b')]");
  EXPECT_EQ(describe(py_zip(T({}), L({I(1)}))), "[]");
  EXPECT_EQ(describe(py_zip(I(1), L({I(1)}))), "Type: object is not iterable");
  EXPECT_EQ(describe(py_zip(L({I(1)}), None())), "Type: object is not iterable");
}

// Wraps the values in a list and renders py_sum's result. start, when given, is passed through as
// the initial value.
std::string sum_text(PyVec values, std::optional<PyValue> start = std::nullopt) {
  return describe(py_sum(py_list_new(std::move(values)), start));
}

// Float sums that need no integer addition: the compensated double phase.
TEST(PySum, CompensatedFloatPhase) {
  // Ten 0.1s sum to exactly 1.0. In 1e100 + 1.0 - 1e100 the 1.0 survives. In 1e16 + 1.0 + 1.0,
  // each 1.0 alone would round away in plain doubles, yet the result ends in 2. Ints and bools
  // beside a float join this phase, a big int beyond the double range overflows, and an empty list
  // sums to the int 0.
  PyVec tenths(10, F(0.1));
  EXPECT_EQ(sum_text(tenths), "1.0");
  EXPECT_EQ(sum_text({F(1e100), F(1.0), F(-1e100)}), "1.0");
  EXPECT_EQ(sum_text({F(1e16), F(1.0), F(1.0)}), "10000000000000002.0");
  EXPECT_EQ(sum_text({F(1.5), I(2), B(true)}), "4.5");
  EXPECT_EQ(sum_text({I(1), I(2)}, F(0.5)), "3.5");
  EXPECT_EQ(sum_text({F(kInf), F(1.0)}), "inf");
  auto undefined = py_sum(L({F(kInf), F(-kInf)}));
  ASSERT_TRUE(undefined.ok());
  EXPECT_TRUE(std::isnan(undefined.value().as_float()));
  EXPECT_EQ(sum_text({F(1.0), P2(1024)}), "Overflow");
  EXPECT_EQ(sum_text({}), "0");
  EXPECT_EQ(describe(py_sum(I(3))), "Type: object is not iterable");
}

TEST(PySum, FloatPhaseCountsNoWork) {
  // Summing floats with a small int leaves the work-step count unchanged.
  const auto before = work_steps();
  (void)sum_text({F(0.5), F(0.25), I(3)});
  EXPECT_EQ(work_steps(), before);
}

// Needs py_add: the integer phase and the general phase add with py_add.
TEST(PySum, IntegerAndGeneralPhases) {
  // Ints sum to an int, and a float switches the sum to float. Lists and texts need a matching
  // start value. 2^63 + 1 passes kMax, so that sum comes back as a big int.
  EXPECT_EQ(sum_text({I(1), I(2)}), "3");
  EXPECT_EQ(sum_text({I(1), F(2.5)}), "3.5");
  EXPECT_EQ(sum_text({L({I(1)}), L({I(2)})}, L({})), "[1, 2]");
  EXPECT_EQ(sum_text({S("a"), S("b")}, S("")), "'ab'");
  EXPECT_EQ(sum_text({P2(63), I(1)}), "big:9223372036854775809");
}

TEST(PyIter, LiveListSeesAppendsAndShrinking) {
  PyValue l = L({I(1), I(2)});
  // The iterator reads the live list at each step, so the 3 appended while 1 is being handled is
  // also visited.
  auto it = py_iter(l);
  ASSERT_TRUE(it.ok());
  std::string seen;
  while (auto v = py_iter_next(it.value())) {
    seen += describe(*v) + " ";
    if (v->as_int() == 1) {
      ASSERT_TRUE(py_iadd(l, L({I(3)})).ok());
    }
  }
  EXPECT_EQ(seen, "1 2 3 ");

  PyValue m = L({I(1), I(2), I(3)});
  auto it2 = py_iter(m);
  ASSERT_TRUE(it2.ok());
  EXPECT_EQ(describe(*py_iter_next(it2.value())), "1");
  // Shrinking the list below the iterator's position ends the iteration.
  m.list().items.resize(1);
  EXPECT_FALSE(py_iter_next(it2.value()).has_value());
}

TEST(PyIter, LiveIteratorKeepsItsListAlive) {
  // The list is a temporary, and the iterator must keep it alive so that the next call can still
  // read 'kept'.
  auto it = py_iter(L({S("kept")}));
  ASSERT_TRUE(it.ok());
  auto v = py_iter_next(it.value());
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(describe(*v), "'kept'");
}

// Runs x to the end, rendering each item followed by a space, or returns the error text if x is
// not iterable.
std::string walk(const PyValue& x) {
  auto it = py_iter(x);
  if (!it.ok()) return describe(it.error());
  std::string out;
  while (auto v = py_iter_next(it.value())) out += describe(*v) + " ";
  return out;
}

TEST(PyIter, SnapshotsOfOtherKinds) {
  // A text yields one text per code point, and a dict yields its keys in insertion order. An int
  // or a complex value is not iterable.
  EXPECT_EQ(walk(S(kHello)), "'h' '\xc3\xa9' 'l' 'l' 'o' ");
  EXPECT_EQ(walk(D({{S("a"), I(1)}, {I(2), I(3)}})), "'a' 2 ");
  EXPECT_EQ(walk(T({I(1), None()})), "1 None ");
  EXPECT_EQ(walk(Set({F(0.5)})), "0.5 ");
  EXPECT_EQ(walk(I(4)), "Type: object is not iterable");
  EXPECT_EQ(walk(C(1, 1)), "Type: object is not iterable");
}

TEST(PyIadd, ExtendsListsInPlace) {
  PyValue a = L({I(1), I(2)});
  PyValue copy = a;
  // += on a list extends it in place with a tuple's items and returns the same object, so the
  // earlier copy sees the new elements.
  auto r = py_iadd(a, T({I(3), I(4)}));
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(py_is(r.value(), a));
  EXPECT_EQ(describe(copy), "[1, 2, 3, 4]");
}

// Needs py_add: everything but a list extended by a list or tuple adds.
TEST(PyIadd, OtherPairsAdd) {
  // A list with a text falls through to + and is refused. A tuple += tuple builds a new tuple and
  // leaves t unchanged.
  EXPECT_EQ(describe(py_iadd(L({I(1)}), S("ab"))), "Type: unsupported operand for +");
  PyValue t = T({I(1)});
  auto r = py_iadd(t, T({I(2)}));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(describe(r.value()), "(1, 2)");
  EXPECT_EQ(describe(t), "(1,)");
  EXPECT_FALSE(py_is(r.value(), t));
}

TEST(PyCall, FunctionsOnly) {
  PyValue f = py_function_new([](const PyVec& args) -> PyResult {
    // The result, 17, shows that py_call passes the lone argument as a one-element vector: 1 * 10
    // + 7. A non-function is reported as not callable.
    return PyValue::integer(std::int64_t(args.size()) * 10 + args[0].as_int());
  });
  EXPECT_EQ(describe(py_call(f, I(7))), "17");
  EXPECT_EQ(describe(py_call(I(1), I(7))), "Type: object is not callable");
}

}  // namespace
}  // namespace qv
