/*
 * Checks the reader that turns parsed JSON into Expr trees (expr_from_json, read_expr_list)
 * against tables of fixtures. Each fixture text is parsed by J, read, and then either compared
 * with a tree built from the Expr factory functions or with the exact PyError value the reader
 * returns. PrintTo gives gtest a prefix rendering of Expr, so a mismatch shows both trees
 * readably. The tables fix which key decides a node, which extra keys and list entries are
 * ignored, which of several errors is reported, the nesting limit, and that copying an Expr also
 * duplicates its subtrees.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "expr/expr_json.hpp"

namespace qv {

// Trees printed in prefix form for readable failures.
void PrintTo(const Expr& e, std::ostream* os);

namespace {

// Writes each child after a leading space, so a node prints as its operator followed by its
// children; a sum of 2 and x becomes (+ 2 "x").
void print_list(const std::vector<Expr>& items, std::ostream* os) {
  for (const Expr& item : items) {
    *os << ' ';
    PrintTo(item, os);
  }
}

}  // namespace

// Declared in qv next to Expr so gtest can find it by argument-dependent lookup. Each case returns
// right after printing and recurses into children through print_list or through the power's two
// pointers.
void PrintTo(const Expr& e, std::ostream* os) {
  switch (e.kind()) {
    case ExprKind::Number: *os << e.as<Expr::Number>().value; return;
    case ExprKind::Rational: *os << e.as<Expr::Rational>().num << "/" << e.as<Expr::Rational>().den; return;
    case ExprKind::Complex: *os << "(" << e.as<Expr::Complex>().re << "," << e.as<Expr::Complex>().im << "i)"; return;
    // Symbols are quoted so that an empty name still shows up in the output, as "".
    case ExprKind::Symbol: *os << '"' << e.as<Expr::Symbol>().name << '"'; return;
    case ExprKind::Sum: *os << "(+"; print_list(e.as<Expr::Sum>().terms, os); *os << ")"; return;
    case ExprKind::Product: *os << "(*"; print_list(e.as<Expr::Product>().factors, os); *os << ")"; return;
    case ExprKind::Power:
      *os << "(^ ";
      PrintTo(*e.as<Expr::Power>().base, os);
      *os << " ";
      PrintTo(*e.as<Expr::Power>().exponent, os);
      *os << ")";
      return;
    // The lower LambertW branch gets a [-1] mark after its function name, so in failure output it
    // looks different from the principal branch.
    case ExprKind::Call:
      *os << "(" << expr_func_name(e.as<Expr::Call>().func)
          << (e.as<Expr::Call>().func == ExprFunc::LambertWLower ? "[-1]" : "");
      print_list(e.as<Expr::Call>().args, os);
      *os << ")";
      return;
  }
}

namespace {

// A fixture that fails to parse is recorded as a test failure instead of stopping the test. The
// test then goes on with a default-constructed JsonValue.
JsonValue J(const std::string& text) {
  auto parsed = json_parse(text);
  if (auto* err = std::get_if<JsonParseError>(&parsed)) ADD_FAILURE() << "bad fixture " << text << ": " << err->message;
  auto* v = std::get_if<JsonValue>(&parsed);
  return v ? *v : JsonValue();
}

Expr num(double v) { return Expr::number(v); }
Expr sym(const char* s) { return Expr::symbol(s); }

TEST(ExprTree, ReadsNodes) {
  struct Case {
    const char* json;
    Expr want;
  };
  // The rows fix how the reader chooses. A numeric "n" wins over "q" and "s", and "s" wins over an
  // operator key. A "k" that is not text, or a "q" that is not a list, falls through to the next
  // key. Extra entries in "q", "c" and "a" are ignored, and non-numeric "c" entries read as 0. A
  // three-entry "^" keeps its last two entries as base and exponent. LambertW with branch -1
  // becomes LambertWLower, and both arguments are kept.
  const Case cases[] = {
      {R"({"n": 2.5})", num(2.5)},
      {R"({"n": -1e-300})", num(-1e-300)},
      {R"({"n": 0.1})", num(0.1)},
      {R"({"k": "pi"})", num(3.141592653589793)},
      {R"({"k": "e"})", num(2.718281828459045)},
      {R"({"k": 1, "s": "x"})", sym("x")},  // a non-text "k" is skipped
      {R"({"q": [1, 2]})", Expr::rational(1, 2)},
      {R"({"q": ["a", "b"]})", Expr::rational(0, 1)},
      {R"({"q": [3, 4, "ignored"]})", Expr::rational(3, 4)},
      {R"({"q": 5, "n": 3})", num(3)},  // "n" is tried first
      {R"({"q": 5, "s": "y"})", sym("y")},  // a non-list "q" is skipped
      {R"({"c": [1, -2]})", Expr::complex(1, -2)},
      {R"({"c": [null, "x", 9]})", Expr::complex(0, 0)},
      {R"({"s": ""})", sym("")},
      {R"({"n": 1, "s": "x"})", num(1)},
      {R"({"s": "x", "+": 5})", sym("x")},
      {R"({"+": []})", Expr::sum({})},
      {R"({"*": [{"n": 2}, {"s": "x"}]})", Expr::product({num(2), sym("x")})},
      {R"({"^": [{"s": "a"}, {"s": "b"}, {"s": "c"}]})", Expr::power(sym("b"), sym("c"))},
      {R"({"+": [{"*": [{"n": -1}, {"s": "x"}]}, {"^": [{"s": "y"}, {"q": [1, 3]}]}]})",
       Expr::sum({Expr::product({num(-1), sym("x")}), Expr::power(sym("y"), Expr::rational(1, 3))})},
      {R"({"f": "sin", "a": [{"s": "x"}, {"s": "y"}]})", Expr::call(ExprFunc::Sin, {sym("x"), sym("y")})},
      {R"({"a": [{"s": "x"}], "f": "Abs", "z": 0})", Expr::call(ExprFunc::Abs, {sym("x")})},
      {R"({"f": "LambertW", "a": [{"s": "x"}]})", Expr::call(ExprFunc::LambertW, {sym("x")})},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0}]})", Expr::call(ExprFunc::LambertW, {sym("x"), num(0)})},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1.0}]})",
       Expr::call(ExprFunc::LambertWLower, {sym("x"), num(-1)})},
  };
  for (const Case& c : cases) {
    auto got = expr_from_json(J(c.json));
    // The assertion stops at the first row that fails to read and prints the reader's error text
    // next to the fixture.
    ASSERT_TRUE(got.ok()) << c.json << ": " << got.error().text;
    EXPECT_EQ(got.value(), c.want) << c.json;
  }
}

// Each accepted spelling, including its case (Abs is capitalised, the others are lower case),
// reads as a one-argument call, and expr_func_name gives back the same text.
TEST(ExprTree, FunctionNamesAreExact) {
  const std::pair<const char*, ExprFunc> names[] = {
      {"sin", ExprFunc::Sin},     {"cos", ExprFunc::Cos},     {"tan", ExprFunc::Tan},   {"asin", ExprFunc::Asin},
      {"acos", ExprFunc::Acos},   {"atan", ExprFunc::Atan},   {"exp", ExprFunc::Exp},   {"expm1", ExprFunc::Expm1},
      {"log", ExprFunc::Log},     {"log1p", ExprFunc::Log1p}, {"Abs", ExprFunc::Abs},   {"sinh", ExprFunc::Sinh},
      {"cosh", ExprFunc::Cosh},   {"tanh", ExprFunc::Tanh},
  };
  for (const auto& [name, func] : names) {
    // Builds {"f": "<name>", "a": [{"n": 1}]} for each name.
    auto got = expr_from_json(J(std::string(R"({"f": ")") + name + R"(", "a": [{"n": 1}]})"));
    ASSERT_TRUE(got.ok()) << name;
    EXPECT_EQ(got.value(), Expr::call(func, {num(1)})) << name;
    EXPECT_EQ(expr_func_name(func), name);
  }
}

TEST(ExprTree, ErrorTexts) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The rows fix both the message texts and which check runs first. The "f" name is checked before
  // "a", and a non-text "f" reports an empty name. For LambertW the branch entry is checked before
  // the first argument, so a bad first argument only surfaces when the branch is -1. List entries
  // fail at the first bad entry, in order. Branch numbers print without an exponent, so 1e20 shows
  // as 100000000000000000000.
  const Case cases[] = {
      {"5", "an expression node must be an object"},
      {R"("x")", "an expression node must be an object"},
      {"null", "an expression node must be an object"},
      {"[]", "an expression node must be an object"},
      {R"({"n": "2.5"})", "bad number"},
      {R"({"n": null, "s": "x"})", "bad number"},  // a present "n" decides
      {R"({"k": "tau"})", "unknown constant tau"},
      {R"({"k": "PI"})", "unknown constant PI"},
      {R"({"q": [1]})", "bad rational"},
      {R"({"q": []})", "bad rational"},
      {R"({"c": 5})", "bad complex"},
      {R"({"c": [1]})", "bad complex"},
      {R"({"s": 5})", "bad symbol"},
      {R"({"+": 5})", "bad list"},
      {R"({"*": {"n": 1}})", "bad list"},
      {R"({"^": "x"})", "bad list"},
      {R"({"+": [{"s": "x"}, 5]})", "an expression node must be an object"},
      {R"({"+": [{"k": "tau"}, {"s": 5}]})", "unknown constant tau"},  // the first failure
      {R"({"^": [{"s": "a"}]})", "bad power"},
      {R"({"^": []})", "bad power"},
      {R"({"^": [{"k": "tau"}, {"s": "a"}, {"s": "b"}]})", "unknown constant tau"},  // dropped, still read
      {R"({"+": [{"*": [{"f": "sqrt", "a": [{"n": 1}]}]}]})", "unsupported function sqrt"},
      {"{}", "unknown expression node"},
      {R"({"f": "sin"})", "unknown expression node"},
      {R"({"a": [{"n": 1}]})", "unknown expression node"},
      {R"({"x": 1, "N": 2})", "unknown expression node"},
      {R"({"f": "sqrt", "a": [{"n": 1}]})", "unsupported function sqrt"},
      {R"({"f": "Sin", "a": [{"n": 1}]})", "unsupported function Sin"},
      {R"({"f": "abs", "a": [{"n": 1}]})", "unsupported function abs"},
      {R"({"f": "lambertw", "a": [{"n": 1}]})", "unsupported function lambertw"},
      {R"({"f": "LambertWLower", "a": [{"n": 1}]})", "unsupported function LambertWLower"},
      {R"({"f": "", "a": [{"n": 1}]})", "unsupported function "},
      {R"({"f": 5, "a": [{"n": 1}]})", "unsupported function "},
      {R"({"f": "sqrt", "a": 5})", "unsupported function sqrt"},  // the name is checked first
      {R"({"f": "sin", "a": 5})", "bad list"},
      {R"({"f": "sin", "a": [5]})", "an expression node must be an object"},
      {R"({"f": "sin", "a": []})", "function sin needs an argument"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1}]})", "unsupported LambertW branch 1"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0.5}]})", "unsupported LambertW branch 0.5"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -2.0}]})", "unsupported LambertW branch -2"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1e20}]})", "unsupported LambertW branch 100000000000000000000"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1e-7}]})", "unsupported LambertW branch 0.0000001"},
      {R"({"f": "LambertW", "a": [5, {"n": 1}]})", "unsupported LambertW branch 1"},  // before the arguments
      {R"({"f": "LambertW", "a": [5, {"n": -1}]})", "an expression node must be an object"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, -1]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, "-1"]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"s": "k"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": "-1"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1}, {"n": 0}]})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": {"s": "x"}})", "bad LambertW arguments"},
  };
  for (const Case& c : cases) {
    auto got = expr_from_json(J(c.json));
    ASSERT_FALSE(got.ok()) << c.json;
    // Each row must fail with a value error carrying exactly this text.
    EXPECT_EQ(got.error(), PyError::value(c.message)) << c.json;
  }
}

// An "n" that overflows is refused, while one that underflows reads as 0. Overflowing entries of
// "q" and "c" do not fail: [1e400, -1e400] reads as rational(0, 1), and [2, 1e999] reads as
// complex(2, 0). A -1e400 branch counts as a bad branch, not as -1.
TEST(ExprTree, NumbersBeyondTheDoubleRange) {
  EXPECT_EQ(expr_from_json(J(R"({"n": 1e400})")).error(), PyError::value("bad number"));
  EXPECT_EQ(expr_from_json(J(R"({"n": -1e400})")).error(), PyError::value("bad number"));
  EXPECT_EQ(expr_from_json(J(R"({"n": 1e-400})")).value(), num(0.0));
  EXPECT_EQ(expr_from_json(J(R"({"q": [1e400, -1e400]})")).value(), Expr::rational(0, 1));
  EXPECT_EQ(expr_from_json(J(R"({"c": [2, 1e999]})")).value(), Expr::complex(2, 0));
  EXPECT_EQ(expr_from_json(J(R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1e400}]})")).error(),
            PyError::value("bad LambertW branch"));
}

// read_expr_list needs a JSON array, keeps entry order and accepts an empty array. It stops at the
// first failing entry, so {"s": 2} is reported before the non-object 3 that follows it.
TEST(ExprTree, ReadsLists) {
  auto list = read_expr_list(J(R"([{"n": 1}, {"s": "x"}])"));
  ASSERT_TRUE(list.ok());
  EXPECT_EQ(list.value(), (std::vector<Expr>{num(1), sym("x")}));
  EXPECT_TRUE(read_expr_list(J("[]")).value().empty());
  EXPECT_EQ(read_expr_list(J(R"({"n": 1})")).error(), PyError::value("bad list"));
  EXPECT_EQ(read_expr_list(J(R"([{"n": 1}, {"s": 2}, 3])")).error(), PyError::value("bad symbol"));
}

// Builds in code, without going through the JSON parser, the symbol x wrapped in the given number
// of one-term sums. For example, 2 levels give {"+": [{"+": [{"s": "x"}]}]}.
JsonValue nested_sums(int levels) {
  JsonValue v = J(R"({"s": "x"})");
  for (int i = 0; i < levels; ++i) {
    JsonArray terms;
    terms.push_back(std::move(v));
    JsonObject wrapper;
    wrapper.emplace_back("+", JsonValue::array(std::move(terms)));
    v = JsonValue::object(std::move(wrapper));
  }
  return v;
}

TEST(ExprTree, NestingIsBounded) {
  // As deep as parsed JSON allows: read.
  auto deepest = expr_from_json(nested_sums(60));
  ASSERT_TRUE(deepest.ok()) << deepest.error().text;
  // Far deeper, built in code: refused without recursing all the way.
  EXPECT_EQ(expr_from_json(nested_sums(1000)).error(), PyError::value("expression nested too deeply"));
}

TEST(ExprTree, CopiesAreDeep) {
  Expr original = Expr::power(sym("a"), Expr::sum({num(1), num(2)}));
  Expr copy = original;
  EXPECT_EQ(copy, original);
  // Different base pointers show that the copy owns separate subtrees and does not share them with
  // the original.
  EXPECT_NE(copy.as<Expr::Power>().base.get(), original.as<Expr::Power>().base.get());
  copy = Expr::power(sym("b"), num(2));
  // Assigning a new tree to the copy must leave the original's base symbol as a.
  EXPECT_EQ(original.as<Expr::Power>().base->as<Expr::Symbol>().name, "a");
  EXPECT_NE(copy, original);
}

}  // namespace
}  // namespace qv
