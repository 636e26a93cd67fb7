/*
 * Tests value_distance, which gives how far apart two values are as a float: numbers by their
 * difference relative to the larger, texts and bools by equality, sequences by their largest
 * element distance, and other kinds as infinitely far. Each table case goes through
 * expect_distance, which requires a Float result and lets an expected NaN match any NaN. Other
 * tests check that errors other than value and type errors pass through, that a self-containing
 * list stops with a recursion error, and that work steps are counted and the work limit can stop a
 * call. A last sweep holds the int and float path to number_distance bit for bit, error for error
 * and step for step.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <limits>

#include "py/distance.hpp"
#include "py/work.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

// Short builders for the case tables; list hands its items to py_list_new by move.
PyValue f(double d) { return PyValue::flt(d); }
PyValue i(std::int64_t n) { return PyValue::integer(n); }
PyValue list(PyVec items) { return py_list_new(std::move(items)); }

// A value's kind and, for a float, its bits: -0.0 and the NaNs stay apart.
std::string describe_bits(const PyValue& v) {
  if (v.is(Kind::Int)) return "int " + std::to_string(v.as_int());
  // Every kind other than Int and Float gives the same text, so only numeric results are told
  // apart.
  if (!v.is(Kind::Float)) return "other";
  return "float " + std::to_string(std::bit_cast<std::uint64_t>(v.as_float()));
}

// A pair and the expected distance (NaN expects NaN).
struct Case {
  const char* name;
  PyValue a, b;
  // EXPECT_EQ compares doubles with ==, so an expected 0.0 also accepts -0.0; an expected NaN is
  // checked by isnan instead.
  double distance;
};

void expect_distance(const Case& c) {
  const PyResult r = value_distance(c.a, c.b);
  // An ASSERT returns from this helper only, so a failing case skips its own later checks and the
  // caller's loop goes on with the next case.
  ASSERT_TRUE(r.ok()) << c.name << ": " << py_error_debug(r.error());
  ASSERT_EQ(r.value().kind(), Kind::Float) << c.name;
  // NaN never equals itself, so EXPECT_EQ could not match it.
  if (std::isnan(c.distance))
    EXPECT_TRUE(std::isnan(r.value().as_float())) << c.name;
  else
    EXPECT_EQ(r.value().as_float(), c.distance) << c.name;
}

TEST(ValueDistance, Numbers) {
  // Worked numbers: |100 - 101| = 1 over the larger 101; ints 1 and 2 give 1/2 = 0.5; the fraction
  // 1/2 against 0.25 gives 0.25/0.5 = 0.5. Two infinities give inf - inf = NaN, and 1e308 -
  // (-1e308) overflows to inf, which stays inf after dividing by 1e308.
  const Case cases[] = {
      {"equal floats", f(1.0), f(1.0), 0.0},
      {"relative to the larger", f(100.0), f(101.0), 1.0 / 101.0},
      {"both below 1e-15", f(1e-16), f(2e-16), 0.0},
      {"one below 1e-15", f(0.0), f(1e-10), 1.0},
      {"ints", i(1), i(2), 0.5},
      {"int and float", i(3), f(3.0), 0.0},
      {"fraction", py_fraction_new(mpq_class(1, 2)), f(0.25), 0.5},
      {"NaN", f(kNaN), f(kNaN), kNaN},
      {"infinities", f(kInf), f(kInf), kNaN},
      {"opposite extremes", f(1e308), f(-1e308), kInf},
  };
  for (const auto& c : cases) expect_distance(c);
}

TEST(ValueDistance, TextsAndBoolsCompareByEquality) {
  // A bool on either side makes the pair an equality test: True equals 1 and False equals 0.0,
  // giving 0, but True against 2 gives inf, not the 0.5 that the ints 1 and 2 would give.
  const Case cases[] = {
      {"same text", py_str_new("a"), py_str_new("a"), 0.0},
      {"other text", py_str_new("a"), py_str_new("b"), kInf},
      {"True and 1", PyValue::boolean(true), i(1), 0.0},
      {"False and 0.0", PyValue::boolean(false), f(0.0), 0.0},
      {"True and 2", PyValue::boolean(true), i(2), kInf},
      {"text and int", py_str_new("1"), i(1), kInf},
  };
  for (const auto& c : cases) expect_distance(c);
}

TEST(ValueDistance, ValuesWithoutAFloatAreInfinitelyFar) {
  // None, dicts and complex numbers give inf even against an equal value.
  const Case cases[] = {
      {"None", PyValue::none(), PyValue::none(), kInf},
      {"equal dicts", py_dict_new({{i(1), i(2)}}), py_dict_new({{i(1), i(2)}}), kInf},
      {"same complex", PyValue::complex(1, 2), PyValue::complex(1, 2), kInf},
      {"None and number", PyValue::none(), f(1.0), kInf},
  };
  for (const auto& c : cases) expect_distance(c);
}

TEST(ValueDistance, Sequences) {
  // A list and a tuple compare item by item, so the container kinds may differ. In the nested case
  // the inner lists give 0 and 5 against 10 gives 5/10 = 0.5; in the largest-element case 1
  // against 2 gives 0.5, which beats 100 against 101 at 1/101.
  const Case cases[] = {
      {"list and tuple", list({i(1), i(2)}), py_tuple_new({i(1), f(2.0)}), 0.0},
      {"lengths differ", list({i(1)}), list({i(1), i(2)}), kInf},
      {"sequence and number", list({i(1)}), i(1), kInf},
      {"number and sequence", i(1), py_tuple_new({i(1)}), kInf},
      {"empty", list({}), list({}), 0.0},
      {"nested", list({list({f(1.0)}), f(5.0)}), list({list({f(1.0)}), f(10.0)}), 0.5},
      {"largest element", list({f(1.0), f(1.0), f(100.0)}), list({f(2.0), f(1.0), f(101.0)}), 0.5},
      {"infinite element", list({py_str_new("x"), f(1.0)}), list({py_str_new("y"), f(1.0)}), kInf},
      // max() keeps a NaN that comes first and passes over a later one.
      {"NaN first", list({f(kNaN), f(1.0)}), list({f(kNaN), f(2.0)}), kNaN},
      {"NaN later", list({f(1.0), f(kNaN)}), list({f(2.0), f(kNaN)}), 0.5},
  };
  for (const auto& c : cases) expect_distance(c);
}

TEST(ValueDistance, ErrorsOtherThanValueAndTypeArePassedOn) {
  // 2**2000 is past the largest double, so turning it into a float fails with an overflow error,
  // which must come back unchanged instead of a distance.
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 2, 2000);
  const PyResult r = value_distance(py_int_from_bigint(big), f(1.0));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::overflow());
  // Inside a sequence too, at once.
  const PyResult s = value_distance(list({f(1.0), py_int_from_bigint(big)}), list({f(1.0), f(1.0)}));
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error(), PyError::overflow());
}

TEST(ValueDistance, SelfContainingSequenceStopsAtTheDepthLimit) {
  PyValue a = list({});
  // The list now holds itself, so comparing item by item would descend without end; the depth
  // limit must stop it.
  a.list().items.push_back(a);
  const PyResult r = value_distance(a, a);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), recursion_error());
  // Clearing the items breaks the cycle the list forms with itself before a goes out of scope.
  a.list().items.clear();
}

TEST(ValueDistance, CountsWorkStepsAndHonoursTheLimit) {
  // Numbers: one subtraction, one < (the second is skipped), one < in max(), one division.
  std::uint64_t before = work_steps();
  ASSERT_TRUE(value_distance(f(1.0), f(2.0)).ok());
  EXPECT_EQ(work_steps() - before, 4u);
  // Both tiny: the subtraction and both < tests.
  before = work_steps();
  ASSERT_TRUE(value_distance(f(1e-16), f(2e-16)).ok());
  EXPECT_EQ(work_steps() - before, 3u);
  // A sequence adds the list concatenation and one < per extra candidate.
  before = work_steps();
  ASSERT_TRUE(value_distance(list({f(1.0)}), list({f(2.0)})).ok());
  EXPECT_EQ(work_steps() - before, 6u);

  // Two steps are fewer than the four a number pair needs, so the call must stop; clear_work_stop
  // first makes the flag read afterwards come from this call alone, and reset_work_limit follows
  // at once so later code runs unlimited.
  set_work_limit(work_steps() + 2);
  clear_work_stop();
  const PyResult r = value_distance(f(1.0), f(2.0));
  reset_work_limit();
  EXPECT_TRUE(take_work_stop());
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::unsupported("work limit"));
}

// Ints and floats take a shorter path than number_distance's general
// operations; it must give the same result bit for bit, the same error and
// the same work steps, also when the work limit stops it after any step.
TEST(ValueDistance, IntsAndFloatsAgreeWithTheGeneralSteps) {
  // Signed zeros, values around the 1e-15 cut-off, the largest and smallest doubles, infinities,
  // NaN and the int64 extremes.
  const PyValue values[] = {f(0.0),    f(-0.0),  f(1.0),  f(2.0),   f(-1.0),    f(100.0),   f(101.0),
                            f(1e-16),  f(2e-16), f(1e-15), f(-1e-16), f(1e308),  f(-1e308), f(5e-324),
                            f(kInf),   f(-kInf), f(kNaN), i(0),     i(1),       i(-3),      i(INT64_MAX),
                            i(INT64_MIN)};
  for (const PyValue& a : values) {
    for (const PyValue& b : values) {
      // Allowances 0 to 4 stop the call after each of the steps a number pair can take; 5 sets no
      // limit at all.
      for (std::uint64_t allowed = 0; allowed <= 5; ++allowed) {
        // run folds the result bits or error, the steps used and whether the limit stopped the
        // call into one text, so a single EXPECT_EQ compares all of them.
        const auto run = [&](PyResult (*distance)(const PyValue&, const PyValue&)) {
          const std::uint64_t before = work_steps();
          set_work_limit(allowed == 5 ? std::numeric_limits<std::uint64_t>::max() : before + allowed);
          clear_work_stop();
          PyResult r = distance(a, b);
          reset_work_limit();
          const bool stopped = take_work_stop();
          std::string text = r.ok() ? describe_bits(r.value()) : py_error_debug(r.error());
          return text + " steps " + std::to_string(work_steps() - before) + (stopped ? " stopped" : "");
        };
        EXPECT_EQ(run(value_distance), run(number_distance))
            << describe_bits(a) << " against " << describe_bits(b) << ", allowance " << allowed;
      }
    }
  }
  // The general steps' own edge: 0.0 against NaN has no scale to divide by.
  EXPECT_EQ(value_distance(f(0.0), f(kNaN)).error(), PyError::zero_division());
}

// Variants with a text print it in double quotes, with quote, backslash, newline, tab, carriage
// return and NUL escaped; the NUL case builds its std::string with length 4 so the trailing NUL is
// kept.
TEST(ErrorDebug, VariantNamesAndQuotedTexts) {
  const struct {
    PyError e;
    const char* text;
  } cases[] = {
      {PyError::zero_division(), "ZeroDivision"},
      {PyError::overflow(), "Overflow"},
      {PyError::index(), "Index"},
      {PyError::type("a str is required"), "Type(\"a str is required\")"},
      {PyError::key("'x'"), "Key(\"'x'\")"},
      {PyError::value("min() arg is an empty sequence"), "Value(\"min() arg is an empty sequence\")"},
      {PyError::unsupported("work limit"), "Unsupported(\"work limit\")"},
      {PyError::other(""), "Other(\"\")"},
      {PyError::value("say \"hi\"\nback\\slash\ttab\rcr"), R"(Value("say \"hi\"\nback\\slash\ttab\rcr"))"},
      {PyError::value(std::string("nul\0", 4)), R"(Value("nul\0"))"},
      // Other non-printable characters by code point; printable ones unchanged.
      {PyError::value("\x01\x7f\xc2\xa0\xe2\x80\x8b"), R"(Value("\u{1}\u{7f}\u{a0}\u{200b}"))"},
      {PyError::value("caf\xc3\xa9 \xe2\x82\xac"), "Value(\"caf\xc3\xa9 \xe2\x82\xac\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(py_error_debug(c.e), c.text);
}

}  // namespace
}  // namespace qv
