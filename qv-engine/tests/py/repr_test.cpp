/*
 * Tests the text forms of values: py_repr gives the quoted, Python-like form and py_str the plain
 * one, for scalars, big ints, fractions, complex numbers, strings and containers. Beyond
 * formatting, the tests check several walks. A container met again while it is being printed shows
 * as an ellipsis. The guards taken during that walk are released afterwards. Very deep nesting is
 * cut short. Layer kinds such as symbols and polynomials print through their payload's own repr.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "test_support/big_numbers.hpp"
#include "py/repr.hpp"
#include "py/value.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

PyValue s(const char* text) { return py_str_new(text); }
PyValue i(std::int64_t n) { return PyValue::integer(n); }

// One expected text for one value; the text also labels a failing case.
struct ReprCase {
  PyValue value;
  std::string repr;
};

TEST(Repr, Scalars) {
  // Floats print in the shortest form, switching to exponent form at 1e16 and keeping the sign of
  // -0.0. A Fraction repr shows the denominator even when it is 1. A function prints as
  // <function>, with no name.
  const ReprCase cases[] = {
      {PyValue::none(), "None"},
      {PyValue::boolean(true), "True"},
      {PyValue::boolean(false), "False"},
      {i(-42), "-42"},
      {i(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {py_int_from_bigint(pow_ui(2, 64)), "18446744073709551616"},
      {PyValue::flt(1.0), "1.0"},
      {PyValue::flt(1e16), "1e+16"},
      {PyValue::flt(-0.0), "-0.0"},
      {py_fraction_new(mpq_class(2, 1)), "Fraction(2, 1)"},
      {py_fraction_new(mpq_class(-5, 2)), "Fraction(-5, 2)"},
      {py_function_new([](const PyVec&) -> PyResult { return PyValue::none(); }), "<function>"},
  };
  for (const auto& c : cases) EXPECT_EQ(py_repr(c.value), c.repr) << c.repr;
}

TEST(Repr, BigIntsBeyondTheDigitLimitShowTheirBitLength) {
  // 4300 nines is the longest decimal text still printed in full. 10^4300 has 4301 digits and
  // prints as its bit length instead.
  const mpz_class nines = pow_ui(10, 4300) - 1;
  EXPECT_EQ(py_repr(py_int_from_bigint(nines)), std::string(4300, '9'));
  EXPECT_EQ(py_repr(py_int_from_bigint(pow_ui(2, 14288))), "<int of 14289 bits>");
  // The bit count is that of the magnitude: 10^4300 needs 14285 bits, and no sign is shown.
  EXPECT_EQ(py_repr(py_int_from_bigint(-pow_ui(10, 4300))), "<int of 14285 bits>");
  EXPECT_EQ(py_str(py_int_from_bigint(pow_ui(2, 14288))), "<int of 14289 bits>");
  EXPECT_EQ(py_repr(py_list_new({py_int_from_bigint(pow_ui(2, 20000))})), "[<int of 20001 bits>]");
}

TEST(Str, TextsAndFractionsAreUnquoted) {
  EXPECT_EQ(py_str(s("it's")), "it's");
  // str of a whole Fraction drops the denominator, giving 2 rather than 2/1.
  EXPECT_EQ(py_str(py_fraction_new(mpq_class(2, 1))), "2");
  EXPECT_EQ(py_str(py_fraction_new(mpq_class(3, 4))), "3/4");
  EXPECT_EQ(py_str(py_fraction_new(mpq_class(-5, 2))), "-5/2");
  EXPECT_EQ(py_str(PyValue::flt(0.5)), "0.5");
  EXPECT_EQ(py_str(py_list_new({s("x")})), "['x']");
  // Fractions have no digit limit.
  const mpq_class huge(pow_ui(10, 5000) + 1, 3);
  EXPECT_EQ(py_str(py_fraction_new(huge)), huge.get_num().get_str() + "/3");
  EXPECT_EQ(py_repr(py_fraction_new(huge)), "Fraction(" + huge.get_num().get_str() + ", 3)");
}

TEST(Repr, Complex) {
  // A zero real part with a positive sign prints only the imaginary part, and -0.0 keeps the
  // parentheses. The imaginary sign is printed even for -0, and nan and inf take the j suffix like
  // any number.
  const struct {
    double re, im;
    const char* repr;
  } cases[] = {
      {0.0, 1.0, "1j"},          {0.0, -2.0, "-2j"},       {0.0, 0.0, "0j"},           {0.0, kNaN, "nanj"},
      {0.0, -kInf, "-infj"},     {1.0, 2.0, "(1+2j)"},     {1.0, -2.0, "(1-2j)"},      {-0.0, 1.0, "(-0+1j)"},
      {1.0, -0.0, "(1-0j)"},     {2.0, -0.0, "(2-0j)"},    {kNaN, 1.0, "(nan+1j)"},    {1.0, kNaN, "(1+nanj)"},
      {1.5, kInf, "(1.5+infj)"}, {1e16, 0.5, "(1e+16+0.5j)"}, {0.0, 1e-5, "1e-05j"},
  };
  for (const auto& c : cases) EXPECT_EQ(py_repr(PyValue::complex(c.re, c.im)), c.repr) << c.repr;
}

TEST(ReprStr, QuotesAndEscapes) {
  // Single quotes are used unless the text holds a single quote and no double quote. With both
  // kinds present, single quotes stay and the inner one is escaped. Control bytes become \t, \n,
  // \r or \xNN, including NUL, which needs the explicit length to enter the string.
  const struct {
    std::string text;
    std::string repr;
  } cases[] = {
      {"ab", "'ab'"},
      {"", "''"},
      {"it's", "\"it's\""},
      {"say \"hi\"", "'say \"hi\"'"},
      {"it's \"x\"", "'it\\'s \"x\"'"},
      {"a\tb\\c\x01", "'a\\tb\\\\c\\x01'"},
      {"\n\r\x1b\x7f", "'\\n\\r\\x1b\\x7f'"},
      {std::string("nul\0end", 7), "'nul\\x00end'"},
      {"\xC3\xA9\xE2\x80\x8B", "'\xC3\xA9\xE2\x80\x8B'"},  // é and U+200B unchanged
      {"\xC2\x85\xF0\x9F\x98\x80", "'\xC2\x85\xF0\x9F\x98\x80'"},  // U+0085 and an emoji unchanged
  };
  for (const auto& c : cases) {
    // The plain string routine and a str value must give the same text.
    EXPECT_EQ(py_repr_str(c.text), c.repr) << c.repr;
    EXPECT_EQ(py_repr(py_str_new(c.text)), c.repr) << c.repr;
  }
}

TEST(Repr, Containers) {
  const ReprCase cases[] = {
      {py_tuple_new({i(1)}), "(1,)"},
      {py_tuple_new({}), "()"},
      {py_tuple_new({i(1), s("a")}), "(1, 'a')"},
      {py_list_new({}), "[]"},
      {py_dict_new({}), "{}"},
      {py_set_from_unique({}), "set()"},
      {py_set_from_unique({i(1), i(2)}), "{1, 2}"},
      {py_dict_new({{s("a"), i(1)}}), "{'a': 1}"},
      {py_dict_new({{i(2), PyValue::none()}, {s("b"), py_list_new({})}}), "{2: None, 'b': []}"},
      {py_list_new({s("x"), s("y")}), "['x', 'y']"},
      {py_list_new({py_tuple_new({py_set_from_unique({PyValue::flt(0.5)})}), py_tuple_new({})}), "[({0.5},), ()]"},
      {py_tuple_new({py_fraction_new(mpq_class(1, 3))}), "(Fraction(1, 3),)"},
  };
  for (const auto& c : cases) EXPECT_EQ(py_repr(c.value), c.repr) << c.repr;
  const PyVec items = {s("a"), PyValue::complex(0.0, 1.0), py_list_new({i(1)})};
  // py_repr_items gives each item's repr separately, without brackets or separators.
  EXPECT_EQ(py_repr_items(items), (std::vector<std::string>{"'a'", "1j", "[1]"}));
}

TEST(Repr, ContainerHoldingItselfIsElided) {
  PyValue list = py_list_new({i(1)});
  // The list now holds itself, so printing it meets the same list again one level down.
  list.list().items.push_back(list);
  PyValue dict = py_dict_new({});
  dict.dict().items.push_back({s("me"), dict});
  dict.dict().items.push_back({s("list"), list});
  // Through a tuple and another list.
  PyValue outer = py_list_new({});
  outer.list().items.push_back(py_tuple_new({py_list_new({outer})}));
  // A set holding a list that holds the set.
  PyValue set = py_set_from_unique({py_list_new({})});
  // The set's list item is given the set after the set exists, which closes the cycle.
  set.set().items[0].list().items.push_back(set);

  EXPECT_EQ(py_repr(list), "[1, [...]]");
  EXPECT_EQ(py_str(list), "[1, [...]]");
  EXPECT_EQ(py_repr(dict), "{'me': {...}, 'list': [1, [...]]}");
  EXPECT_EQ(py_repr(outer), "[([[...]],)]");
  // A set met again prints as set(...), in the style of its empty form.
  EXPECT_EQ(py_repr(set), "{[set(...)]}");
  // The guards are released: the containers can be changed again.
  for (const PyValue* v : {&list, &dict, &outer, &set}) {
    // A write succeeding here shows that no guard from the printing walk is left on any container,
    // including the walks that stopped at an ellipsis.
    EXPECT_TRUE(begin_write(*v).ok());
    end_write(*v);
  }
  // Break the cycles so the values are freed.
  list.list().items.clear();
  dict.dict().items.clear();
  outer.list().items.clear();
  set.set().items.clear();
}

TEST(Repr, SharedElementIsNotACycle) {
  // The same list appearing several times prints in full each time: only a container still being
  // printed counts as met again.
  const PyValue inner = py_list_new({i(1)});
  const PyValue pair = py_dict_new({{s("a"), inner}, {s("b"), inner}});
  EXPECT_EQ(py_repr(py_list_new({inner, inner, py_tuple_new({inner})})), "[[1], [1], ([1],)]");
  EXPECT_EQ(py_repr(pair), "{'a': [1], 'b': [1]}");
}

TEST(Repr, DeepNestingStopsWithoutExhaustingTheStack) {
  PyValue v = py_list_new({});
  // 5000 levels deep. The output is cut off with [...] somewhere inside, while both ends still
  // show the outer brackets.
  for (int k = 0; k < 5000; ++k) v = py_list_new({v});
  const std::string text = py_repr(v);
  EXPECT_NE(text.find("[...]"), std::string::npos);
  EXPECT_EQ(text.substr(0, 4), "[[[[");
  EXPECT_EQ(text.substr(text.size() - 4), "]]]]");
  // After the deep walk, shallow values print in full again.
  EXPECT_EQ(py_repr(py_list_new({py_list_new({})})), "[[]]");
}

// A minimal payload whose repr returns fixed text, used to see that the printer defers to the
// payload.
struct FakePayload final : Object {
  std::string text;
  explicit FakePayload(std::string t) : text(std::move(t)) {}
  std::string repr() const override { return text; }
};

TEST(Repr, LayerKindsPrintThroughTheirPayload) {
  for (Kind k : {Kind::Pattern, Kind::Match, Kind::Sym, Kind::Poly, Kind::Mpf}) {
    // The same payload is tried under each layer kind; str and container printing also go through
    // its repr.
    const PyValue v = PyValue::adopt(k, new FakePayload("x**2 + 1"));
    EXPECT_EQ(py_repr(v), "x**2 + 1");
    EXPECT_EQ(py_str(v), "x**2 + 1");
    EXPECT_EQ(py_repr(py_list_new({v})), "[x**2 + 1]");
  }
}

}  // namespace
}  // namespace qv
