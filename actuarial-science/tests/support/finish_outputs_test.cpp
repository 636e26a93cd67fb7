#include "support/finish_outputs.hpp"

#include <gtest/gtest.h>

#include <string>

#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

TEST(FinishOutputsTest, FloatsKeepTwelveSignificantDigits) {
  struct Case {
    double x;
    double want;
  } cases[] = {
      {1628.894626777442, 1628.89462678},
      {0.1 + 0.2, 0.3},
      {1.0 / 3.0, 0.333333333333},
      {2.0 / 3.0, 0.666666666667},
      {123456789012345.67, 123456789012000.0},
      {999999999999.5, 1000000000000.0},
      {1e-20 / 3.0, 3.33333333333e-21},
      {-2.0 / 3.0, -0.666666666667},
      {1.7976931348623157e308, 1.79769313486e308},
      {5e-324, 4.94065645841e-324},
  };
  for (const auto& c : cases) {
    PyResult r = clean_output_value(F(c.x));
    ASSERT_TRUE(r.ok() && r.value().is(Kind::Float)) << show(r);
    EXPECT_EQ(r.value().as_float(), c.want) << py_repr(PyValue::flt(c.x));
  }
}

TEST(FinishOutputsTest, OtherValuesByKind) {
  struct Case {
    const char* label;
    V x;
    std::string want;
  } cases[] = {
      {"negative zero", F(-0.0), "0.0"},
      {"zero", F(0.0), "0.0"},
      {"int zero stays an int", I(0), "0"},
      {"int", I(7), "7"},
      {"bool is not a number here", B(true), "True"},
      {"big int", Big10(30), "1000000000000000000000000000000"},
      {"nan", F(kNaN), "nan"},
      {"+inf", F(kInf), "inf"},
      {"-inf", F(-kInf), "-inf"},
      {"str", S("udd"), "'udd'"},
      {"None", None(), "None"},
      {"zero fraction", Q(0, 1), "0.0"},
      {"fraction", Q(1, 3), "0.333333333333"},
      {"tuple becomes a list", T({F(0.1 + 0.2), I(3), F(-0.0)}), "[0.3, 3, 0.0]"},
      {"nested lists", L({L({F(1.0 / 3.0), T({F(2.0 / 3.0)})}), L({})}), "[[0.333333333333, [0.666666666667]], []]"},
      {"zero complex", V(PyValue::complex(0.0, 0.0)), "0.0"},
      {"complex", V(PyValue::complex(1.0, 1.0)), "Type: a number is required"},
      {"dict", V(py_dict_new({})), "Type: a number is required"},
      {"bad element fails the whole list", L({F(0.5), V(py_dict_new({}))}), "Type: a number is required"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(clean_output_value(c.x)), c.want) << c.label;
}

TEST(FinishOutputsTest, ASequenceReturnsANewList) {
  V xs = L({F(0.1 + 0.2), F(-0.0)});
  PyResult r = clean_output_value(xs);
  ASSERT_TRUE(r.ok());
  EXPECT_NE(r.value().object(), xs.get().object());
  EXPECT_EQ(py_repr(xs.get()), "[0.30000000000000004, -0.0]");
}

TEST(FinishOutputsTest, AListHoldingItselfEndsInAnError) {
  V xs = L({F(1.0)});
  body::append(xs, xs);
  EXPECT_EQ(show(clean_output_value(xs)), "Other: maximum recursion depth exceeded");
  xs.get().list().items.clear();  // break the cycle so the list is freed
}

TEST(FinishOutputsTest, DictKeepsInsertionOrderAndIsNotChanged) {
  V outputs(py_dict_new({
      {py_str_new("z"), PyValue::flt(1.0 / 3.0)},
      {py_str_new("a"), PyValue::integer(0)},
      {py_str_new("m"), py_tuple_new({PyValue::flt(-0.0)})},
      {py_str_new("flag"), PyValue::boolean(false)},
  }));
  PyResult r = finish_outputs(outputs);
  EXPECT_EQ(show(r), "{'z': 0.333333333333, 'a': 0, 'm': [0.0], 'flag': False}");
  ASSERT_TRUE(r.ok());
  EXPECT_NE(r.value().object(), outputs.get().object());
  EXPECT_EQ(py_repr(outputs.get()), "{'z': 0.3333333333333333, 'a': 0, 'm': (-0.0,), 'flag': False}");
  EXPECT_EQ(show(finish_outputs(V(py_dict_new({})))), "{}");
}

TEST(FinishOutputsTest, FailuresReturnAnErrorInsteadOfADict) {
  V outputs(py_dict_new({
      {py_str_new("ok"), PyValue::flt(0.5)},
      {py_str_new("bad"), py_dict_new({})},
  }));
  EXPECT_EQ(show(finish_outputs(outputs)), "Type: a number is required");
  EXPECT_EQ(show(finish_outputs(L({F(1.0)}))), "Unsupported: method .items");
  EXPECT_EQ(show(finish_outputs(S("AV"))), "Unsupported: str.items");
}

}  // namespace
}  // namespace qv::act
