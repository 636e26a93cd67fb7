/*
 * Tests the bridge between coerced inputs, script values (PyValue) and JSON. py_from_input maps
 * each CoercedValue kind to a PyValue kind: vectors and matrices become lists of floats, and edges
 * become tuples. py_to_json builds a JsonValue, which json_write turns into text. The JSON rules
 * tested are the float text forms, null for non-finite or out-of-range numbers, string texts for
 * dict keys, and null where a container cycles or nests past DepthScope::kMaxDepth. The last test
 * checks that the quick number path of py_from_input agrees with py_from_input_general.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_support/big_numbers.hpp"
#include "json/json.hpp"
#include "coerce/interop.hpp"
#include "num/float_constants.hpp"
#include "py/repr.hpp"

namespace qv {
namespace {

// Chains the two steps so that tests can compare plain JSON text.
std::string to_json_text(const PyValue& v) { return json_write(py_to_json(v)); }

TEST(FromInput, ScalarsBecomeTheirKinds) {
  const PyValue f = py_from_input(CoercedValue::number(2.5));
  ASSERT_EQ(f.kind(), Kind::Float);
  EXPECT_EQ(f.as_float(), 2.5);
  // INT64_MIN checks that the lowest integer keeps its kind and value through the conversion.
  const PyValue i = py_from_input(CoercedValue::integer(INT64_MIN));
  ASSERT_EQ(i.kind(), Kind::Int);
  EXPECT_EQ(i.as_int(), INT64_MIN);
  const PyValue s = py_from_input(CoercedValue::text("AaBb"));
  ASSERT_EQ(s.kind(), Kind::Str);
  EXPECT_EQ(s.str(), "AaBb");
  const PyValue b = py_from_input(CoercedValue::boolean(true));
  ASSERT_EQ(b.kind(), Kind::Bool);
  EXPECT_TRUE(b.as_bool());
}

TEST(FromInput, VectorAndMatrixBecomeListsOfFloats) {
  const PyValue v = py_from_input(CoercedValue::vector({1.0, -2.0}));
  ASSERT_EQ(v.kind(), Kind::List);
  ASSERT_EQ(v.list().items.size(), 2u);
  EXPECT_EQ(v.list().items[1].kind(), Kind::Float);
  EXPECT_EQ(v.list().items[1].as_float(), -2.0);

  // The empty third row stays an empty list, so ragged matrices keep their shape.
  const PyValue m = py_from_input(CoercedValue::matrix({{1.0, 2.0}, {3.0, 4.0}, {}}));
  ASSERT_EQ(m.kind(), Kind::List);
  ASSERT_EQ(m.list().items.size(), 3u);
  const PyValue& row1 = m.list().items[1];
  ASSERT_EQ(row1.kind(), Kind::List);
  EXPECT_EQ(row1.list().items[0].as_float(), 3.0);
  EXPECT_EQ(row1.list().items[1].as_float(), 4.0);
  EXPECT_TRUE(m.list().items[2].list().items.empty());
}

TEST(FromInput, EdgesBecomeTuplesWithOptionalWeight) {
  // A std::nullopt weight gives a 2-tuple rather than a 3-tuple with None in it.
  const PyValue e = py_from_input(CoercedValue::edges({{"a", "b", 2.5}, {"b", "c", std::nullopt}}));
  ASSERT_EQ(e.kind(), Kind::List);
  ASSERT_EQ(e.list().items.size(), 2u);
  const PyValue& weighted = e.list().items[0];
  ASSERT_EQ(weighted.kind(), Kind::Tuple);
  ASSERT_EQ(weighted.tuple().items.size(), 3u);
  EXPECT_EQ(weighted.tuple().items[0].str(), "a");
  EXPECT_EQ(weighted.tuple().items[1].str(), "b");
  EXPECT_EQ(weighted.tuple().items[2].kind(), Kind::Float);
  EXPECT_EQ(weighted.tuple().items[2].as_float(), 2.5);
  const PyValue& plain = e.list().items[1];
  ASSERT_EQ(plain.kind(), Kind::Tuple);
  ASSERT_EQ(plain.tuple().items.size(), 2u);
  EXPECT_EQ(plain.tuple().items[0].str(), "b");
  EXPECT_EQ(plain.tuple().items[1].str(), "c");
}

TEST(ToJson, ScalarsAndFloatRule) {
  // Whole floats keep ".0". 1e-5 is written in fixed form, while 1e-6 and 1e16 use an exponent.
  // -0.0 loses its sign. Infinities and NaN become null, also inside complex parts. Fractions are
  // written as floats, and one beyond the double range, like 10^400/3, becomes null.
  const struct {
    PyValue v;
    const char* json;
  } cases[] = {
      {PyValue::none(), "null"},
      {PyValue::boolean(true), "true"},  // not the number 1
      {PyValue::boolean(false), "false"},
      {PyValue::integer(-42), "-42"},
      {PyValue::integer(INT64_MIN), "-9223372036854775808"},
      {PyValue::flt(1.0), "1.0"},
      {PyValue::flt(1e-5), "0.00001"},
      {PyValue::flt(1e-6), "1e-6"},
      {PyValue::flt(1e16), "1e+16"},
      {PyValue::flt(-0.0), "0.0"},
      {PyValue::flt(-2.5), "-2.5"},
      {PyValue::flt(kInf), "null"},
      {PyValue::flt(-kInf), "null"},
      {PyValue::flt(std::nan("")), "null"},
      {PyValue::complex(1.0, kInf), R"({"re":1.0,"im":null})"},
      {PyValue::complex(-0.0, 2.0), R"({"re":0.0,"im":2.0})"},
      {py_fraction_new(mpq_class(1, 3)), "0.3333333333333333"},
      {py_fraction_new(mpq_class(-1, 2)), "-0.5"},
      {py_fraction_new(mpq_class(pow10(400), 3)), "null"},  // beyond the double range
      {py_str_new("a\"b\n\xc3\xa9"), "\"a\\\"b\\n\xc3\xa9\""},
      {py_function_new([](const PyVec&) -> PyResult { return PyValue::none(); }), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_json_text(c.v), c.json) << c.json;
}

// A float's JSON value is made from its text directly; it must be the value
// JsonValue::number makes, kept text and all, across the writer's forms.
TEST(ToJson, AFloatIsTheValueJsonNumberMakes) {
  // The values cover the writer's forms: the fixed/exponent edges, subnormals (5e-324, 1e-310),
  // the largest double, and a large whole negative.
  const double xs[] = {1.0,  -1.0,   0.1,    1e-5,   1e-6,    123456.789012, 1e15,    1e16,
                       1e22, 5e-324, 1e-310, 1e308,  -2.5e-7, 0.3333333333333333,    2.0 / 3.0,
                       1.7976931348623157e308, -1234567890123456789.0};
  for (double x : xs) {
    const JsonValue got = py_to_json(PyValue::flt(x));
    const JsonValue want = JsonValue::number(x);
    ASSERT_TRUE(got.is_number()) << x;
    // Both the kept text and equality are compared, so a float written from its own text cannot
    // drift from JsonValue::number.
    EXPECT_EQ(got.number_text(), want.number_text()) << x;
    EXPECT_TRUE(got == want) << x;
  }
}

TEST(ToJson, BigIntsWithinAndBeyondTheDigitLimit) {
  EXPECT_EQ(to_json_text(py_int_from_bigint(pow10(20))), "100000000000000000000");
  EXPECT_EQ(to_json_text(py_int_from_bigint(-pow10(30))), "-1000000000000000000000000000000");
  // pow10(4999) has 5000 digits, enough to pass the digit limit, while 31 digits still write in
  // full.
  EXPECT_EQ(to_json_text(py_int_from_bigint(pow10(4999))), "null");  // 5000 digits
}

TEST(ToJson, SequencesBecomeArrays) {
  const PyValue list = py_list_new({PyValue::integer(1), PyValue::flt(2.0), py_str_new("x")});
  EXPECT_EQ(to_json_text(list), R"([1,2.0,"x"])");
  const PyValue tuple = py_tuple_new({PyValue::none(), py_list_new({})});
  EXPECT_EQ(to_json_text(tuple), "[null,[]]");
  // The set is written in its stored order [3,1], not sorted.
  const PyValue set = py_set_from_unique({PyValue::integer(3), PyValue::integer(1)});
  EXPECT_EQ(to_json_text(set), "[3,1]");
}

TEST(ToJson, DictKeysAreStrTextsAndLaterDuplicatesReplace) {
  // The int key 1 and the str key "1" both give the text "1". The later value "second" replaces
  // the first, but the key keeps its first position, as the expected text shows. The fraction key
  // is written as "3/4".
  const PyValue d = py_dict_new({{PyValue::integer(1), py_str_new("first")},
                                 {py_str_new("b"), PyValue::flt(0.5)},
                                 {py_str_new("1"), py_str_new("second")},
                                 {py_fraction_new(mpq_class(3, 4)), PyValue::boolean(true)}});
  EXPECT_EQ(to_json_text(d), R"({"1":"second","b":0.5,"3/4":true})");
}

// A library-layer payload that only knows its repr.
struct ReprOnly final : Object {
  // Holds the text that repr() returns unchanged.
  explicit ReprOnly(std::string t) : text(std::move(t)) {}
  std::string text;
  std::string repr() const override { return text; }
};

TEST(ToJson, PolynomialBecomesTheTextOfItsExpression) {
  // Only the expression part of the repr survives: "Poly(2*x**2 + 1, x, domain='QQ')" writes as
  // "2*x**2 + 1".
  const PyValue p = PyValue::adopt(Kind::Poly, new ReprOnly("Poly(2*x**2 + 1, x, domain='QQ')"));
  EXPECT_EQ(to_json_text(p), R"("2*x**2 + 1")");
}

TEST(ToJson, ItemsConvertEachInOrder) {
  // The items keep their order, and -0.0 again writes as 0.0.
  const auto items = py_to_json_items({PyValue::integer(1), PyValue::flt(-0.0), py_str_new("s")});
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(json_write(JsonValue::array(items)), R"([1,0.0,"s"])");
}

TEST(ToJson, SelfContainingContainersEndInNull) {
  // A container already on the write path becomes null where it meets itself. Writing each
  // self-reference only as null keeps the work linear.
  PyValue list = py_list_new({PyValue::integer(1)});
  list.list().items.push_back(list);
  list.list().items.push_back(list);  // twice: must not branch exponentially
  EXPECT_EQ(to_json_text(list), "[1,null,null]");
  EXPECT_TRUE(begin_write(list).ok());  // the read guard was released
  // Pairs with the begin_write above, so the list is left unlocked.
  end_write(list);

  PyValue dict = py_dict_new({});
  dict.dict().items.emplace_back(py_str_new("self"), py_list_new({dict}));
  EXPECT_EQ(to_json_text(dict), R"({"self":[null]})");

  // The same list twice side by side is not a cycle.
  const PyValue shared = py_list_new({PyValue::integer(7)});
  // The guard covers only the current write path, so a value repeated side by side is written in
  // full each time.
  EXPECT_EQ(to_json_text(py_tuple_new({shared, shared})), "[[7],[7]]");

  // Break the cycles so the values are freed.
  list.list().items.clear();
  dict.dict().items.clear();
}

TEST(ToJson, NestingBeyondTheDepthLimitEndsInNull) {
  PyValue v = PyValue::integer(1);
  // 1000 wrappings exceed kMaxDepth, so the expected text has exactly kMaxDepth opening brackets,
  // then null in place of the deeper lists.
  for (int i = 0; i < 1000; ++i) v = py_list_new({v});
  const int limit = DepthScope::kMaxDepth;
  EXPECT_EQ(to_json_text(v), std::string(limit, '[') + "null" + std::string(limit, ']'));
}

// The inline reading of a number input against the general conversion.
TEST(FromInput, TheQuickNumberAgreesWithTheGeneralConversion) {
  const CoercedValue cases[] = {
      CoercedValue::number(2.5),    CoercedValue::number(-0.0),  CoercedValue::number(5e-324),
      CoercedValue::number(1e308),  CoercedValue::integer(7),    CoercedValue::boolean(false),
      CoercedValue::text("x"),      CoercedValue::vector({1.0}), CoercedValue::matrix({{1.0, 2.0}}),
  };
  for (const CoercedValue& c : cases) {
    // Kind and repr are compared for every case, including non-number kinds, so the quick path
    // must also pass the others through unchanged.
    const PyValue quick = py_from_input(c), general = py_from_input_general(c);
    EXPECT_EQ(quick.kind(), general.kind());
    EXPECT_EQ(py_repr(quick), py_repr(general));
  }
  // The sign of -0.0 is checked directly on the float read back through the quick path.
  EXPECT_TRUE(std::signbit(py_from_input(CoercedValue::number(-0.0)).as_float()));
}

}  // namespace
}  // namespace qv
