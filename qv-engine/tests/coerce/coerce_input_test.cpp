/*
 * Drives coerce_input, which takes one request value (a text, integer, float or parsed JSON) and
 * returns either a value of the declared input type or a refusal message that names the symbol.
 * The helpers build values and specs, and describe flattens any result to one line, so each case
 * pairs an input with its expected line. Besides the type rules, the tests cover the display texts
 * that messages echo, input_as_list and input_to_number, and inputs large enough to reach size
 * limits that are checked before reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "coerce/coerce_input.hpp"
#include "coerce/input_list.hpp"
#include "coerce/input_number.hpp"
#include "coerce/input_value_text.hpp"
#include "num/number_print.hpp"
#include "num/float_constants.hpp"

namespace qv {
namespace {

InputValue T(std::string s) { return InputValue::text(std::move(s)); }
InputValue I(std::int64_t i) { return InputValue::integer(i); }
InputValue F(double d) { return InputValue::flt(d); }
InputValue J(const std::string& text) {
  auto parsed = json_parse(text);
  // A fixture that fails to parse is reported as a test failure and replaced by a default
  // JsonValue, so the remaining cases still run.
  if (auto* err = std::get_if<JsonParseError>(&parsed)) ADD_FAILURE() << "bad fixture " << text << ": " << err->message;
  auto* v = std::get_if<JsonValue>(&parsed);
  return InputValue::json(v ? *v : JsonValue());
}

InputSpec spec(std::string symbol, InputType type) {
  InputSpec s;
  s.symbol = std::move(symbol);
  s.type = type;
  return s;
}

InputSpec with_lengths(InputSpec s, std::optional<std::uint64_t> min, std::optional<std::uint64_t> max) {
  s.min_length = min;
  s.max_length = max;
  return s;
}

InputSpec with_bounds(InputSpec s, std::optional<InputBound> min, std::optional<InputBound> max) {
  s.min = std::move(min);
  s.max = std::move(max);
  return s;
}

std::string numbers_text(const std::vector<double>& xs) {
  std::string out = "[";
  // float_repr keeps a decimal point on whole values, so an entry of 1 prints as 1.0.
  for (std::size_t i = 0; i < xs.size(); ++i) out.append(i ? ", " : "").append(float_repr(xs[i]));
  return out + "]";
}

// A result as one comparable line: "= kind payload" for a value, the message
// itself for a refusal, "<not of type>" for the bare verdict.
std::string describe(const CoerceResult& r) {
  // A refusal that is only a not-of-type verdict carries no message, so it gets the fixed marker.
  if (auto* e = std::get_if<CoerceError>(&r)) return e->is_not_of_type() ? "<not of type>" : e->message_text();
  const CoercedValue& c = std::get<CoercedValue>(r);
  switch (c.tag()) {
    case CoercedValue::Tag::Number: return "= number " + float_repr(std::get<double>(c.data));
    case CoercedValue::Tag::Integer: return "= int " + std::to_string(std::get<std::int64_t>(c.data));
    case CoercedValue::Tag::Text: return "= text <" + std::get<std::string>(c.data) + ">";
    case CoercedValue::Tag::Boolean: return std::get<bool>(c.data) ? "= true" : "= false";
    case CoercedValue::Tag::Vector: return "= vector " + numbers_text(std::get<std::vector<double>>(c.data));
    case CoercedValue::Tag::Matrix: {
      std::string out = "= matrix [";
      const auto& rows = std::get<CoercedValue::Matrix>(c.data);
      for (std::size_t i = 0; i < rows.size(); ++i) out.append(i ? ", " : "").append(numbers_text(rows[i]));
      return out + "]";
    }
    case CoercedValue::Tag::Edges: {
      std::string out = "= edges";
      for (const Edge& e : std::get<std::vector<Edge>>(c.data)) {
        out.append(" <").append(e.u).append("|").append(e.v);
        if (e.weight) out.append("|").append(float_repr(*e.weight));
        out.append(">");
      }
      return out;
    }
  }
  // Reached only if the tag matches none of the cases above.
  return "?";
}

struct Case {
  InputSpec spec;
  InputValue value;
  std::string expected;
};

// A failing case is labelled with its type as written and its input as displayed.
void run(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(describe(coerce_input(c.spec, c.value)), c.expected)
        << written_type(c.spec) << " " << input_value_display(c.value);
}

// An input declared with the type written as given, as the loader reads it.
InputSpec declared(std::string symbol, std::string type_text) {
  InputSpec s = spec(std::move(symbol), input_type_named(type_text));
  // The written text is kept beside the parsed type, so a refusal can quote the name as the
  // request gave it.
  s.type_text = std::move(type_text);
  return s;
}

// Numbers are the solver's to read, and a name that is no type has no rule:
// both are refused by the name written.
TEST(CoerceInput, UnknownTypesAreRefusedByName) {
  // number and Integer are refused like any unknown name, so the match is exact and
  // case-sensitive; a name holding an apostrophe is quoted with double quotes, as texts are in
  // displays.
  run({
      {declared("x", "number"), T("5"), "x: unknown input type 'number'"},
      {declared("x", "string"), T("5"), "x: unknown input type 'string'"},
      {declared("x", ""), T("5"), "x: unknown input type ''"},
      {declared("x", "Integer"), I(5), "x: unknown input type 'Integer'"},
      {declared("x", "it's"), I(5), R"(x: unknown input type "it's")"},
  });
}

// The whole int64 range reads from text and JSON; 9223372036854775808 is one past it and is
// refused, and from JSON it becomes the float 9.223372036854776e+18, which is refused too. Floats
// are accepted up to 2^53 in size, so 9007199254740992.0 passes while 9007199254740994.0 and 1e16
// fail.
TEST(CoerceInput, IntegerReadsWholeNumbersWrittenExactly) {
  // Refusals differ by cause: booleans get 'expected a whole number'; unreadable text, null, lists
  // and the JSON 1e400 get 'is not a number'; NaN, and inf or -1e999 written as text, get 'is not
  // a finite number'.
  const InputSpec n = spec("n", InputType::Integer);
  // Commas must group exactly three digits, and an underscore stands alone between digits. A whole
  // value written with a fraction or an exponent, such as 2.0, 1e3 or 1,000.0, is accepted.
  run({
      {n, T("1,000"), "= int 1000"},
      {n, T("1_000"), "= int 1000"},
      {n, T("7,,0"), "n: '7,,0' is not a number"},
      {n, T("1,5"), "n: '1,5' is not a number"},
      {n, T("5,"), "n: '5,' is not a number"},
      {n, T("1__0"), "n: '1__0' is not a number"},
      {n, T("1,000.0"), "= int 1000"},
      {n, T("\xE2\x88\x92" "5"), "= int -5"},
      {n, T(" +12 "), "= int 12"},
      {n, T("-9223372036854775808"), "= int -9223372036854775808"},
      {n, T("9,223,372,036,854,775,807"), "= int 9223372036854775807"},
      {n, T("2.0"), "= int 2"},
      {n, T("1e3"), "= int 1000"},
      {n, T("-0.0"), "= int 0"},
      {n, F(1000.0), "= int 1000"},
      {n, F(9007199254740992.0), "= int 9007199254740992"},
      {n, F(-9007199254740992.0), "= int -9007199254740992"},
      {n, I(-7), "= int -7"},
      {n, J("7"), "= int 7"},
      {n, J("-9223372036854775808"), "= int -9223372036854775808"},
      {n, J("7.0"), "= int 7"},
      {n, J("1e2"), "= int 100"},
      {n, J(R"("12")"), "= int 12"},
      {n, T("2.5"), "n: expected a whole number written exactly, got '2.5'"},
      {n, T("99999999999999999999"), "n: expected a whole number written exactly, got '99999999999999999999'"},
      {n, T("9223372036854775808"), "n: expected a whole number written exactly, got '9223372036854775808'"},
      {n, F(1e16), "n: expected a whole number written exactly, got 1e+16"},
      {n, F(9007199254740994.0), "n: expected a whole number written exactly, got 9007199254740994.0"},
      {n, F(0.5), "n: expected a whole number written exactly, got 0.5"},
      {n, J("9223372036854775808"), "n: expected a whole number written exactly, got 9.223372036854776e+18"},
      {n, J("true"), "n: expected a whole number, got True"},
      {n, J("false"), "n: expected a whole number, got False"},
      {n, T("abc"), "n: 'abc' is not a number"},
      {n, T("1 000"), "n: '1 000' is not a number"},
      {n, T("+\xE2\x88\x92" "5"), "n: '+\xE2\x88\x92" "5' is not a number"},
      {n, T(""), "n: '' is not a number"},
      {n, J("null"), "n: None is not a number"},
      {n, J("[1]"), "n: [1] is not a number"},
      {n, J("1e400"), "n: 1e400 is not a number"},
      {n, F(kNaN), "n: nan is not a finite number"},
      {n, T("inf"), "n: 'inf' is not a finite number"},
      {n, T("-1e999"), "n: '-1e999' is not a finite number"},
  });
}

// Bounds compare the integer as a double, so a bound of 0.5 refuses 0 and passes 1. The value in
// the message is printed with six significant digits, so -5000000 shows as -5e+06 and 1234567 as
// 1.23457e+06.
TEST(CoerceInput, IntegerBoundsCompareAsDoublesAndShowSixDigits) {
  const InputSpec age = with_bounds(spec("n", InputType::Integer), InputBound{1, "1"}, InputBound{130, "130"});
  const InputSpec big = with_bounds(spec("n", InputType::Integer), std::nullopt, InputBound{1000, "1000"});
  const InputSpec half = with_bounds(spec("n", InputType::Integer), InputBound{0.5, "0.5"}, std::nullopt);
  run({
      {age, T("130"), "= int 130"},
      {age, I(130), "= int 130"},
      {age, I(1), "= int 1"},
      {age, I(0), "n: must be at least 1, got 0"},
      {age, T("131"), "n: must be at most 130, got 131"},
      {age, I(-5000000), "n: must be at least 1, got -5e+06"},
      {big, I(1234567), "n: must be at most 1000, got 1.23457e+06"},
      {big, I(-1234567), "= int -1234567"},
      {half, I(0), "n: must be at least 0.5, got 0"},
      {half, I(1), "= int 1"},
      // The whole-number reading is refused before any bound is looked at.
      {age, T("0.5"), "n: expected a whole number written exactly, got '0.5'"},
  });
}

// Text splits on spaces, commas, semicolons or brackets, and a lone number is a one-entry list. A
// JSON array or object gives its items or keys, each read as a number. Scalars and JSON strings
// are not vectors at all, and an empty text or [] reads as an empty vector.
TEST(CoerceInput, VectorReadsListsAndTextsBeforeCheckingLength) {
  const InputSpec v = with_lengths(spec("v", InputType::Vector), 2, std::nullopt);
  const InputSpec short_list = with_lengths(spec("v", InputType::Vector), std::nullopt, 3);
  const InputSpec any = spec("v", InputType::Vector);
  run({
      {v, T("[1, 2, 3]"), "= vector [1.0, 2.0, 3.0]"},
      {v, T("1 2 3"), "= vector [1.0, 2.0, 3.0]"},
      {v, T("1;2;3"), "= vector [1.0, 2.0, 3.0]"},
      {v, J(R"([1, "2", 3.5])"), "= vector [1.0, 2.0, 3.5]"},
      {v, J(R"({"1": null, "2.5": 0})"), "= vector [1.0, 2.5]"},
      {v, T("\xE2\x88\x92" "1 1_000.5"), "= vector [-1.0, 1000.5]"},
      {v, J("[-0.0, 12345678901234567890]"), "= vector [-0.0, 1.2345678901234567e+19]"},
      {v, T("5"), "v: needs at least 2 entries, got 1"},
      {v, T("x"), "v: 'x' is not a number"},
      {v, J("[1, true]"), "v: expected a number, got True"},
      {v, J("[1, null]"), "v: None is not a number"},
      {v, J("[1, [2]]"), "v: [2] is not a number"},
      {v, J(R"([1, "nan"])"), "v: 'nan' is not a finite number"},
      {v, J("[1, 1e999]"), "v: 1e999 is not a number"},
      {v, I(5), "<not of type>"},
      {v, F(5.0), "<not of type>"},
      {v, J("null"), "<not of type>"},
      {v, J(R"("1 2")"), "<not of type>"},
      {short_list, T("1 2 3 4"), "v: allows at most 3 entries, got 4"},
      {short_list, J("[]"), "= vector []"},
      {any, T(""), "= vector []"},
      {any, T("[]"), "= vector []"},
  });
}

// Rows split on semicolons or nested brackets. A JSON string row is read as its characters and an
// object row as its keys, so ["12", "34"] gives [[1, 2], [3, 4]]. A lone number is a 1×1 matrix,
// and empty input or any empty row is refused as ragged.
TEST(CoerceInput, MatrixNeedsEqualRowsOfNumbers) {
  const InputSpec m = spec("m", InputType::Matrix);
  const std::string two_by_two = "= matrix [[1.0, 2.0], [3.0, 4.0]]";
  const std::string ragged = "m: expected a rectangular matrix (rows of equal length)";
  // A semicolon mixed into bracketed rows leaves 2] as a cell, and that cell is refused as no
  // number.
  run({
      {m, T("1 2; 3 4"), two_by_two},
      {m, T("[[1, 2], [3, 4]]"), two_by_two},
      {m, T("[[1 2] [3 4]]"), two_by_two},
      {m, J("[[1, 2], [3, 4]]"), two_by_two},
      {m, J(R"(["12", "34"])"), two_by_two},
      {m, J(R"([{"1": 0, "2": 0}, ["3", 4]])"), two_by_two},
      {m, T("5"), "= matrix [[5.0]]"},
      {m, T("1 2; 3"), ragged},
      {m, T(""), ragged},
      {m, J("[]"), ragged},
      {m, J("[[], []]"), ragged},
      {m, J("[[1], []]"), ragged},
      {m, T("[[1, 2]; [3, 4]]"), "m: '2]' is not a number"},
      // Numbers are read before the shape is judged.
      {m, J(R"([[1, 2], ["x"]])"), "m: 'x' is not a number"},
      {m, J("[[1, 2], [true, 4]]"), "m: expected a number, got True"},
      {m, J("[[1, 2], 5]"), "<not of type>"},
      {m, J("[[1, 2], null]"), "<not of type>"},
      {m, I(5), "<not of type>"},
      {m, J(R"("1 2; 3 4")"), "<not of type>"},
  });
}

// An edge is u-v or u v with an optional weight, and edges split on semicolons or commas. A JSON
// item is a list, a string or an object, taken as its items, its characters or its keys, and node
// names are trimmed. With three space-separated pieces the space form wins, so A-B 4 5 names the
// nodes A-B and 4 with weight 5.
TEST(CoerceInput, EdgesFromTextAndLists) {
  const InputSpec g = spec("g", InputType::Edges);
  const std::string weighted = "= edges <A|B|4.0> <B|C|2.0>";
  const std::string mixed = "g: give a weight for every edge or for none";
  // Either every edge has a weight or none does. A comma inside a weight splits off another edge,
  // which is why A-B 1,5 fails on '5'. An unreadable byte makes the text no edge list at all.
  run({
      {g, T("A-B 4; B-C 2"), weighted},
      {g, T("A B 4, B C 2"), weighted},
      {g, J(R"([["A", "B", 4], ["B", "C", "2"]])"), weighted},
      {g, T("A\xE2\x80\x93" "B,B\xE2\x80\x93" "C"), "= edges <A|B> <B|C>"},
      {g, J(R"(["AB", "BC"])"), "= edges <A|B> <B|C>"},
      {g, J(R"(["AB3"])"), "= edges <A|B|3.0>"},
      {g, J(R"([[" A ", "B\t"]])"), "= edges <A|B>"},
      {g, J("[[1, 2.5]]"), "= edges <1|2.5>"},
      {g, J(R"([{"x": 1, "y": 2}])"), "= edges <x|y>"},
      {g, T("A-B -3"), "= edges <A|B|-3.0>"},
      {g, T("A-B 4 5"), "= edges <A-B|4|5.0>"},
      {g, T("A-B \xE2\x88\x92" "2.5e1"), "= edges <A|B|-25.0>"},
      {g, T("A-B 1,5"), "g: cannot read the edge '5'; write 'A-B 4' or 'A B 4'"},
      {g, T(""), "= edges"},
      {g, T(" ;; "), "= edges"},
      {g, J("[]"), "= edges"},
      {g, T("A-B; B-C 2"), mixed},
      {g, J(R"([["A", "B"], ["B", "C", 2]])"), mixed},
      {g, T("A-B-C"), "g: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'"},
      {g, T("A-B 1; C "), "g: cannot read the edge 'C'; write 'A-B 4' or 'A B 4'"},
      {g, T("A-B 1.2.3"), "g: '1.2.3' is not a number"},
      {g, T("A-B 1e999"), "g: '1e999' is not a finite number"},
      {g, J(R"([["A", "B", "x"]])"), "g: 'x' is not a number"},
      {g, J(R"([["A", "B", true]])"), "g: expected a number, got True"},
      {g, J(R"([["A"]])"), "g: each edge is (u, v) or (u, v, weight); got ['A']"},
      {g, J(R"(["ABCD"])"), "g: each edge is (u, v) or (u, v, weight); got ['A', 'B', 'C', 'D']"},
      {g, J(R"([[" ", "B"]])"), "g: an edge needs two node names; got [' ', 'B']"},
      {g, J(R"([["A", ""]])"), "g: an edge needs two node names; got ['A', '']"},
      // Every item is checked before weights are compared across items.
      {g, J(R"([["A", "B"], ["B", "C", 2], ["D"]])"), "g: each edge is (u, v) or (u, v, weight); got ['D']"},
      {g, T("A-B \xFF"), "<not of type>"},
      {g, J("[5]"), "<not of type>"},
      {g, J("[[1, 2], null]"), "<not of type>"},
      {g, I(5), "<not of type>"},
  });
}

// The min and max apply to the number of edges, and the messages use the same wording as for list
// lengths.
TEST(CoerceInput, EdgeCountBounds) {
  const InputSpec g = with_lengths(spec("g", InputType::Edges), 1, 2);
  run({
      {g, T(""), "g: needs at least 1 entries, got 0"},
      {g, T("A-B"), "= edges <A|B>"},
      {g, T("A-B; B-C; C-D"), "g: allows at most 2 entries, got 3"},
      // A faulty edge is reported before the count.
      {g, T("A-B; B-C; C-D 1"), "g: give a weight for every edge or for none"},
  });
}

// Matching ignores case and surrounding white space but not inner spaces, and the result is the
// declared spelling, so balducci gives Balducci.
TEST(CoerceInput, ChoiceMatchesWithoutCaseAndGivesTheDeclaredText) {
  InputSpec c = spec("c", InputType::Choice);
  c.choices = {"udd", "constant_force", "Balducci"};
  InputSpec none = spec("c", InputType::Choice);
  run({
      {c, T("  UDD \t"), "= text <udd>"},
      {c, T("balducci"), "= text <Balducci>"},
      {c, T("Constant_Force"), "= text <constant_force>"},
      {c, T("bal ducci"), "c: one of udd, constant_force, Balducci; got 'bal ducci'"},
      {c, I(1), "c: one of udd, constant_force, Balducci; got 1"},
      {none, T("udd"), "c: one of ; got 'udd'"},
  });
  // Non-text inputs match through their display text: 1 matches '1', 2.5 matches '2.5' and null
  // matches 'None', but the float 1.0 displays as 1.0 and matches nothing.
  InputSpec numbers = spec("c", InputType::Choice);
  numbers.choices = {"1", "2.5", "None"};
  run({
      {numbers, I(1), "= text <1>"},
      {numbers, F(2.5), "= text <2.5>"},
      {numbers, J("null"), "= text <None>"},
      {numbers, F(1.0), "c: one of 1, 2.5, None; got 1.0"},
  });
}

// The accepted words are yes, no, true and false in any case, plus 1 and 0, with white space
// trimmed. The integers 1 and 0 and the JSON values true, false and 0 also pass, while the float
// 1.0, other integers and null are refused.
TEST(CoerceInput, BooleanWords) {
  const InputSpec b = spec("b", InputType::Boolean);
  run({
      {b, T("Yes"), "= true"},
      {b, T("  TRUE \n"), "= true"},
      {b, T("1"), "= true"},
      {b, T("0"), "= false"},
      {b, T("No"), "= false"},
      {b, T("\xC2\xA0" "false"), "= false"},
      {b, I(1), "= true"},
      {b, I(0), "= false"},
      {b, J("true"), "= true"},
      {b, J("false"), "= false"},
      {b, J("0"), "= false"},
      {b, T("on"), "b: expected true or false, got 'on'"},
      {b, T("y"), "b: expected true or false, got 'y'"},
      {b, F(1.0), "b: expected true or false, got 1.0"},
      {b, I(2), "b: expected true or false, got 2"},
      {b, J("null"), "b: expected true or false, got None"},
      {b, J("[true]"), "b: expected true or false, got [True]"},
  });
}

// Length is counted in characters, so three two-byte letters pass a max of 3, and the refusal
// speaks of entries, as for lists. Surrounding spaces are kept in the text.
TEST(CoerceInput, TextCountsCharactersNotBytes) {
  const InputSpec t = with_lengths(spec("t", InputType::Text), 2, 3);
  run({
      {t, T("abcd"), "t: allows at most 3 entries, got 4"},
      {t, T("\xC3\xA9\xC3\xA8\xC3\xAA"), "= text <\xC3\xA9\xC3\xA8\xC3\xAA>"},  // three accented letters
      {t, T("a"), "t: needs at least 2 entries, got 1"},
      {t, T(" a "), "= text < a >"},
      {t, J(R"("a much longer text")"), "= text <a much longer text>"},
      {t, I(5), "t: expected text, got 5"},
      {t, F(0.5), "t: expected text, got 0.5"},
      {t, J("null"), "t: expected text, got None"},
      {t, J(R"(["ab"])"), "t: expected text, got ['ab']"},
  });
}

// The display quotes a text, while the text form returns it bare. JSON values print like the
// runtime's repr in both forms, with True, None and single quotes, and an apostrophe switches the
// quotes to double.
TEST(InputValueText, DisplayQuotesTextsAndShowsJsonAsTheRuntimePrints) {
  struct Shown {
    InputValue value;
    const char* display;
    const char* text;
  };
  const Shown cases[] = {
      {T("abc"), "'abc'", "abc"},
      {T("it's"), R"("it's")", "it's"},
      {I(-12), "-12", "-12"},
      {F(1000.0), "1000.0", "1000.0"},
      {F(1e16), "1e+16", "1e+16"},
      {F(kNaN), "nan", "nan"},
      {J("true"), "True", "True"},
      {J("null"), "None", "None"},
      {J(R"("abc")"), "'abc'", "'abc'"},
      {J(R"({"a": [1, 2.5, "x"]})"), "{'a': [1, 2.5, 'x']}", "{'a': [1, 2.5, 'x']}"},
  };
  for (const Shown& c : cases) {
    EXPECT_EQ(input_value_display(c.value), c.display);
    EXPECT_EQ(input_value_text(c.value), c.text);
  }
  EXPECT_EQ(input_list_display({T("A"), I(1), J("null")}), "['A', 1, None]");
  EXPECT_EQ(input_list_display({}), "[]");
}

// JSON integers within int64 become integers, other numbers become floats and strings become
// texts. Null, nested arrays and the out-of-range 1e999 stay JSON, 2^63 becomes a float and -0
// becomes the integer 0. An object yields its keys in written order.
TEST(InputAsList, ConvertsArrayElementsAsRequestValuesAndTakesObjectKeys) {
  auto list = input_as_list(J(R"([1, 1.5, "a", null, [2], 1e999, 9223372036854775808, -0])"));
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 8u);
  EXPECT_EQ((*list)[0], I(1));
  EXPECT_EQ((*list)[1], F(1.5));
  EXPECT_EQ((*list)[2], T("a"));
  EXPECT_EQ((*list)[3], J("null"));
  EXPECT_EQ((*list)[4], J("[2]"));
  EXPECT_EQ((*list)[5], J("1e999"));  // kept as written, for the refusal's echo
  EXPECT_EQ((*list)[6], F(9223372036854775808.0));
  EXPECT_EQ((*list)[7], I(0));

  auto keys = input_as_list(J(R"({"b": 1, "a": 2})"));
  ASSERT_TRUE(keys.has_value());
  EXPECT_EQ(*keys, (std::vector<InputValue>{T("b"), T("a")}));

  // A text, a scalar or a JSON string is never a list, even when the text looks like one.
  for (const InputValue& v : {T("[1, 2]"), I(1), F(1.0), J("null"), J("true"), J("5"), J(R"("ab")")})
    EXPECT_FALSE(input_as_list(v).has_value()) << input_value_display(v);
}

// Returns either the double or the refusal message built with the given name; text and JSON
// strings accept the same separators and signs as the integer reader.
TEST(InputToNumber, ReadsByVariant) {
  struct Read {
    InputValue value;
    std::variant<double, std::string> expected;
  };
  const Read cases[] = {
      {I(-3), -3.0},
      {F(0.25), 0.25},
      {T("\xE2\x88\x92" "3"), -3.0},
      {T("1,000.5"), 1000.5},
      {T("1,5"), std::string("x: '1,5' is not a number")},
      {J(R"(" 2_5 ")"), 25.0},
      {J("1e-400"), 0.0},
      {J("-2.5E1"), -25.0},
      {T("1 5"), std::string("x: '1 5' is not a number")},
      {J("false"), std::string("x: expected a number, got False")},
      {J("{}"), std::string("x: {} is not a number")},
      {J("-1e400"), std::string("x: -1e400 is not a number")},
      {F(-std::numeric_limits<double>::infinity()), std::string("x: -inf is not a finite number")},
      {T("-Infinity"), std::string("x: '-Infinity' is not a finite number")},
      {J(R"("nan")"), std::string("x: 'nan' is not a finite number")},
  };
  for (const Read& c : cases) EXPECT_EQ(input_to_number(c.value, "x"), c.expected) << input_value_display(c.value);
}

// Very large inputs are read in one pass and refused plainly, never by a
// crash or a stall.
TEST(CoerceInputLarge, ListOfAMillionItems) {
  std::string many;
  // A million items make a text of two million characters, read into a single vector of that
  // length.
  for (int i = 0; i < 1000000; ++i) many += "1 ";
  auto vector = coerce_input(spec("v", InputType::Vector), T(many));
  ASSERT_TRUE(std::holds_alternative<CoercedValue>(vector));
  EXPECT_EQ(std::get<std::vector<double>>(std::get<CoercedValue>(vector).data).size(), 1000000u);

  std::string array = "[2.5";
  for (int i = 1; i < 200000; ++i) array += ",2.5";
  auto from_json = coerce_input(spec("v", InputType::Vector), J(array + "]"));
  ASSERT_TRUE(std::holds_alternative<CoercedValue>(from_json));
  EXPECT_EQ(std::get<std::vector<double>>(std::get<CoercedValue>(from_json).data).size(), 200000u);
}

TEST(CoerceInputLarge, MatrixTexts) {
  std::string plain = "1 2", bracketed = "[[1, 2]";
  // The loop adds 499 rows to the first, for 500 rows in both the plain and the bracketed form,
  // the most a matrix may hold.
  for (int r = 1; r < 500; ++r) {
    plain += "; 1 2";
    bracketed += ", [1, 2]";
  }
  for (const std::string& text : {plain, bracketed + "]"}) {
    auto matrix = coerce_input(spec("m", InputType::Matrix), T(text));
    ASSERT_TRUE(std::holds_alternative<CoercedValue>(matrix));
    EXPECT_EQ(std::get<CoercedValue::Matrix>(std::get<CoercedValue>(matrix).data).size(), 500u);
  }
  // One row more is refused by its count, before any cell is read: the bad
  // cell "x" is never reached.
  for (const std::string& text : {plain + "; x 2", bracketed + ", [x, 2]]"})
    EXPECT_EQ(describe(coerce_input(spec("m", InputType::Matrix), T(text))), "m: allows at most 500 rows");
}

// A matrix has at most 500 rows of at most 500 entries, checked before its
// cells are copied or read; a list longer than its max_length likewise.
TEST(CoerceInputLarge, SizesAreCheckedBeforeReading) {
  auto repeat = [](const std::string& item, int n, const std::string& sep) {
    std::string out = item;
    for (int i = 1; i < n; ++i) out += sep + item;
    return out;
  };
  const InputSpec m = spec("m", InputType::Matrix);
  // A 500×500 matrix is accepted, while a row of 501 entries is refused before the x in the next
  // row is read.
  const std::string row500 = repeat("1", 500, " "), row501 = repeat("1", 501, " ");
  EXPECT_EQ(describe(coerce_input(m, T(repeat(row500, 500, "; ")))).substr(0, 9), "= matrix ");
  EXPECT_EQ(describe(coerce_input(m, T(row501 + "; x"))), "m: allows at most 500 entries in a row");
  // Each JSON shape trips a limit before any cell is read: 501 numbers in one row, 501 one-cell
  // rows, and a string row of 501 characters, which counts as 501 entries.
  std::string wide_row = "[[", many_rows = "[", long_text_row = "[\"";
  wide_row.append(repeat("1", 501, ",")).append("], [\"x\"]]");
  many_rows.append(repeat("[1]", 501, ",")).append("]");
  long_text_row.append(501, '7').append("\"]");
  EXPECT_EQ(describe(coerce_input(m, J(wide_row))), "m: allows at most 500 entries in a row");
  EXPECT_EQ(describe(coerce_input(m, J(many_rows))), "m: allows at most 500 rows");
  EXPECT_EQ(describe(coerce_input(m, J(long_text_row))), "m: allows at most 500 entries in a row");

  InputSpec v = spec("v", InputType::Vector);
  v.max_length = 3;
  // The count is checked before the elements are read, so four items are refused by length even
  // though the third is x; object keys count as items.
  EXPECT_EQ(describe(coerce_input(v, T("1, 2, x, 4"))), "v: allows at most 3 entries, got 4");
  EXPECT_EQ(describe(coerce_input(v, J(R"([1, 2, "x", 4])"))), "v: allows at most 3 entries, got 4");
  EXPECT_EQ(describe(coerce_input(v, J(R"({"a": 1, "b": 2, "c": 3, "d": 4})"))), "v: allows at most 3 entries, got 4");
  // Within the limit a bad element still wins over a short list.
  v.min_length = 3;
  EXPECT_EQ(describe(coerce_input(v, T("x"))), "v: 'x' is not a number");
  EXPECT_EQ(describe(coerce_input(v, T("1, 2, 3"))), "= vector [1.0, 2.0, 3.0]");
}

// Splitting once checked the whole text's encoding for every separator found.
TEST(CoerceInputLarge, EdgeTexts) {
  std::string edges_text;
  // Each piece reads as Ni-Nix 1, giving 50000 weighted edges with distinct node names, and the
  // count is checked at the end.
  for (int i = 0; i < 50000; ++i) {
    const std::string node = std::to_string(i);
    edges_text.append("N").append(node).append("-N").append(node).append("x 1; ");
  }
  auto edges = coerce_input(spec("g", InputType::Edges), T(edges_text));
  ASSERT_TRUE(std::holds_alternative<CoercedValue>(edges));
  EXPECT_EQ(std::get<std::vector<Edge>>(std::get<CoercedValue>(edges).data).size(), 50000u);

  std::string words;
  // 200000 words with no dash and no separator form a single piece of 400000 characters that no
  // edge form can read.
  for (int i = 0; i < 200000; ++i) words += "a ";
  const std::string unreadable = describe(coerce_input(spec("g", InputType::Edges), T(words)));
  // The piece is echoed by its start and an ellipsis.
  EXPECT_EQ(unreadable, "g: cannot read the edge '" + words.substr(0, 60) + "...'; write 'A-B 4' or 'A B 4'");
}

}  // namespace
}  // namespace qv
