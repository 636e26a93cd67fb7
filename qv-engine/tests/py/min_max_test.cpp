/*
 * Tests the min/max builtin and the membership test by comparing the describe() text of each
 * result or error with an expected string. Both use case tables run in a loop, and each failure is
 * labelled with its case name. The cases cover ties, NaN, empty and non-iterable input, and values
 * that cannot be compared. One test also checks that each comparison counts as a work step and
 * that a work limit stops the call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"
#include "py/builtins.hpp"
#include "py/work.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

using namespace qv::test_support;

// A single argument is iterated, and several arguments are compared directly, as the cases expect;
// maximum picks max over min; expected is the describe() text.
struct MinMaxCase {
  const char* name;
  PyVec args;
  bool maximum;
  const char* expected;
};

// A candidate replaces the running pick only when the strict comparison holds. Ties therefore keep
// the earlier one, a leading NaN is never displaced, and a later NaN is never taken because 1.0 <
// NaN is false.
TEST(PyMinMax, ChoosesTheFirstExtreme) {
  const MinMaxCase cases[] = {
      {"max(3, 3.0) keeps the first", {I(3), F(3.0)}, true, "3"},
      {"min([2, 1, 1.0]) keeps the first", {L({I(2), I(1), F(1.0)})}, false, "1"},
      {"max of a text's characters", {S("bca")}, true, "'c'"},
      {"max of a dict's keys", {D({{I(1), S("z")}, {I(5), S("a")}})}, true, "5"},
      {"min of several", {I(4), F(-1.5), Q(-3, 2), I(2)}, false, "-1.5"},
      {"max(NaN, 1.0) keeps NaN", {F(kNaN), F(1.0)}, true, "nan"},
      {"max(1.0, NaN) never takes NaN", {F(1.0), F(kNaN)}, true, "1.0"},
      {"max of an empty list", {L({})}, true, "Value: min() arg is an empty sequence"},
      {"min of no arguments", {}, false, "Value: min() arg is an empty sequence"},
      {"one argument that is not iterable", {I(5)}, true, "Type: object is not iterable"},
      {"incomparable candidates", {I(1), S("a")}, false, "Type: '<' not supported"},
      {"a single candidate", {L({S("only")})}, false, "'only'"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(py_min_max(c.args, c.maximum)), c.expected) << c.name;
}

// Three candidates take two comparisons: 1 against 3, then 3 against 2, so the step count rises by
// exactly 2.
TEST(PyMinMax, EachComparisonIsAWorkStep) {
  const auto before = work_steps();
  ASSERT_TRUE(py_min_max({I(1), I(3), I(2)}, true).ok());
  EXPECT_EQ(work_steps() - before, 2u);

  // The limit sits one step ahead, so the second comparison of the same call crosses it and the
  // call fails instead of returning 3.
  set_work_limit(work_steps() + 1);
  EXPECT_EQ(describe(py_min_max({I(1), I(3), I(2)}, true)), "Unsupported: work limit");
  reset_work_limit();
  // After the limit is lifted, the stop caused by the failed call is still expected to be
  // reported.
  EXPECT_TRUE(take_work_stop());
}

// Holds the container searched, the value looked for, and the expected describe() text.
struct ContainsCase {
  const char* name;
  PyValue container, x;
  const char* expected;
};

// Text only accepts text and matches substrings by their bytes, including the empty string. Dicts
// search keys by numeric equality, so int 1 finds float key 1.0. Sequences compare members by
// value, so [1] equals [1.0]. NaN never equals itself, so it is never found.
TEST(PyContains, ByContainerKind) {
  const ContainsCase cases[] = {
      {"empty text in a text", S("abc"), S(""), "True"},
      {"substring", S("abc"), S("bc"), "True"},
      {"not a substring", S("abc"), S("ac"), "False"},
      {"multi-byte substring", S("h\xc3\xa9llo"), S("\xc3\xa9l"), "True"},
      {"int in a text", S("abc"), I(1), "Type: a str is required"},
      {"int key equal to a float key", D({{F(1.0), S("x")}}), I(1), "True"},
      {"dict values are not searched", D({{I(1), S("x")}}), S("x"), "False"},
      {"list member by value", L({I(1), F(2.0)}), I(2), "True"},
      {"nested list member", L({L({I(1)})}), L({F(1.0)}), "True"},
      {"tuple without it", T({I(1), I(2)}), I(3), "False"},
      {"set member", Set({S("a")}), S("a"), "True"},
      {"NaN is never found", L({F(kNaN)}), F(kNaN), "False"},
      {"int container", I(5), I(2), "Type: object is not iterable"},
      {"None container", None(), I(2), "Type: object is not iterable"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(py_contains(c.container, c.x)), c.expected) << c.name;
}

}  // namespace
}  // namespace qv
