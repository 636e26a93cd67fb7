// The faults that refuse a model data document, the order in which they are
// met, and documents that must load although they look odd.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/engine_solve.hpp"
#include "test_support/pack_test_support.hpp"

namespace qv {
namespace {

using pack_test::json_reader_refuses_huge_numbers;
using pack_test::load_error;
using pack_test::load_ok;
using pack_test::relation;
using pack_test::with_kinds;
using pack_test::with_procedures;
using pack_test::with_relations;

struct Refusal {
  std::string document;
  std::string error;
};

void expect_refusals(const std::vector<Refusal>& cases) {
  for (const Refusal& c : cases) EXPECT_EQ(load_error(c.document), c.error) << c.document;
}

TEST(PackLoad, TopLevelRefusals) {
  expect_refusals({
      {"[]", "no kinds"},
      {"{}", "no kinds"},
      {"5", "no kinds"},
      {R"({"relations": []})", "no kinds"},
      {R"({"kinds": [], "relations": []})", "no kinds"},
      {R"({"kinds": {}})", "no relations"},
      {R"({"kinds": {}, "relations": {}})", "no relations"},
      {R"({"kinds": {}, "relations": null})", "no relations"},
      // Kinds are read before relations are looked at.
      {R"({"kinds": {"speed": {"dim": ["1", "x"]}}})", "bad dimension of speed"},
  });
}

TEST(PackLoad, KindRefusals) {
  expect_refusals({
      {with_kinds(R"("speed": {"dim": ["1", "x"]})"), "bad dimension of speed"},
      {with_kinds(R"("k": {"dim": ["1/0"]})"), "bad dimension of k"},
      {with_kinds(R"("k": {"dim": ["1e3"]})"), "bad dimension of k"},
      {with_kinds(R"("k": {"dim": [""]})"), "bad dimension of k"},
      {with_kinds(R"("k": {"dim": ["0.1234567890123456789"]})"), "bad dimension of k"},
      {with_kinds(R"("ok": {"dim": ["1"]}, "bad one": {"dim": ["0", "0", "0", "0", "0", "0", "0", "?"]})"),
       "bad dimension of bad one"},
      // The first bad kind in document order is the one named.
      {with_kinds(R"("b": {"dim": ["x"]}, "a": {"dim": ["y"]})"), "bad dimension of b"},
  });
}

TEST(PackLoad, RelationStructureRefusals) {
  expect_refusals({
      {with_relations("5"), "no symbols"},
      {with_relations(relation(R"("symbols": ["v"])")), "no symbols"},
      {with_relations(R"({"forms": {}, "residual_terms": [], "residual_bounded": []})"), "no symbols"},
      {with_relations(relation(R"("forms": [])")), "no forms"},
      {with_relations(R"({"symbols": {}, "residual_terms": [], "residual_bounded": []})"), "no forms"},
      {with_relations(relation(R"("forms": {"v": {}})")), "bad forms"},
      {with_relations(relation(R"("forms": {"v": [], "t": 5})")), "bad forms"},
      {with_relations(R"({"symbols": {}, "forms": {}, "residual_bounded": []})"), "expected a list"},
      {with_relations(R"({"symbols": {}, "forms": {}, "residual_terms": []})"), "expected a list"},
      {with_relations(relation(R"("residual_terms": {})")), "expected a list"},
      {with_relations(relation(R"("residual_bounded": "x")")), "expected a list"},
      // A name of "order" without a record in "symbols".
      {with_relations(relation(R"("order": ["v", "w"])")), "r1: no symbol w"},
  });
}

TEST(PackLoad, SymbolDefaultRefusals) {
  const auto with_value = [](const std::string& value) {
    return with_relations(relation(R"("symbols": {"v": {"default": {"value": )" + value + "}}}"));
  };
  expect_refusals({
      {with_value(R"("abc")"), "invalid float literal"},
      {with_value(R"("1_000")"), "invalid float literal"},
      {with_value(R"("1e")"), "invalid float literal"},
      {with_value(R"(".")"), "invalid float literal"},
      {with_value(R"("+")"), "invalid float literal"},
      {with_value(R"("0x10")"), "invalid float literal"},
      {with_value(R"("1 5")"), "invalid float literal"},
      {with_value(R"("infinit")"), "invalid float literal"},
      {with_value(R"("")"), "cannot parse float from empty string"},
      {with_value(R"("  ")"), "cannot parse float from empty string"},
      {with_value("true"), "r1: bad default"},
      {with_value("null"), "r1: bad default"},
      {with_value("[1]"), "r1: bad default"},
      // Without a "value" and without a "key": the message starts with the
      // empty key.
      {with_relations(R"({"symbols": {"v": {"default": {"unit": "m"}}}, "order": ["v"], "forms": {},
                          "residual_terms": [], "residual_bounded": []})"),
       ": bad default"},
  });
}

TEST(PackLoad, RelationExpressionRefusals) {
  const auto with_form = [](const std::string& form) {
    return with_relations(relation(R"("forms": {"v": [)" + form + "]}"));
  };
  expect_refusals({
      {with_form(R"({"terms": [], "bounded_terms": []})"), "an expression node must be an object"},
      {with_form(R"({"form": {"s": 5}, "terms": [], "bounded_terms": []})"), "bad symbol"},
      {with_form(R"({"form": {"s": "v"}, "bounded_terms": []})"), "expected a list"},
      {with_form(R"({"form": {"s": "v"}, "terms": [], "bounded_terms": {}})"), "expected a list"},
      {with_form(R"({"form": {"s": "v"}, "terms": [{"n": "2"}], "bounded_terms": []})"), "bad number"},
      {with_form(R"({"form": {"s": "v"}, "terms": [], "bounded_terms": [{"^": [{"s": "a"}]}]})"), "bad power"},
      {with_form(R"({"form": {"s": "v"}, "alt": {"k": "tau"}, "terms": [], "bounded_terms": []})"),
       "unknown constant tau"},
      {with_form(R"({"form": {"s": "v"}, "variants": [{"n": 1}, {"f": "sqrt", "a": []}], "terms": [],
                     "bounded_terms": []})"),
       "unsupported function sqrt"},
      {with_relations(relation(R"("residual_terms": [{"n": 1}, 5])")), "an expression node must be an object"},
      {with_relations(relation(R"("residual_bounded": [{"f": "sin"}])")), "unknown expression node"},
  });
}

TEST(PackLoad, ProcedureExpressionRefusals) {
  expect_refusals({
      {with_procedures(R"({"outputs": [{"expr": 5}]})"), "an expression node must be an object"},
      {with_procedures(R"({"outputs": [{"expr": {"s": "x"}}, {"expr": {"n": "1"}}]})"), "bad number"},
      {with_procedures(R"({"conditions": [{"text": "x > 0", "op": ">"}]})"), "an expression node must be an object"},
      {with_procedures(R"({"conditions": [{"diff": {"k": "tau"}}]})"), "unknown constant tau"},
      {with_procedures(R"({"equations": [{"rhs": {"s": "y"}}]})"), "an expression node must be an object"},
      {with_procedures(R"({"equations": [{"lhs": {"s": "y"}}]})"), "an expression node must be an object"},
      {with_procedures(R"({"equations": [{"lhs": {"s": "y"}, "rhs": {"^": []}}]})"), "bad power"},
      {with_procedures(R"({"key": "fine"}, {"equations": [5]})"), "an expression node must be an object"},
  });
}

// A misspelt input type or comparison is no fault of the document: it
// loads, and the default applies when solving. The input refuses every value
// by the name written; the condition holds for no value.
TEST(PackLoad, UnknownTypesAndComparisonsLoad) {
  const auto procedure = [](bool native, const std::string& members) {
    return with_procedures(std::string(R"({"key": "p", "name": "P", "native": )") + (native ? "true" : "false") +
                           ", " + members + "}");
  };
  const auto typed = [&](bool native, const std::string& type) {
    return procedure(native, R"("inputs": [{"symbol": "n", "kind": "number", "type": ")" + type + R"("}])");
  };
  const auto compared = [&](const std::string& op) {
    return procedure(true, R"("inputs": [{"symbol": "n", "kind": "number"}],
                              "conditions": [{"text": "n > 0", "diff": {"s": "n"})" + op + "}]");
  };
  const std::string no_hold = "P: the condition n > 0 does not hold for these inputs.";
  const struct {
    std::string document;
    std::string message;
  } cases[] = {
      {typed(true, "integr"), "n: unknown input type 'integr'."},
      {typed(true, "Integer"), "n: unknown input type 'Integer'."},
      {typed(true, "vector "), "n: unknown input type 'vector '."},
      {typed(true, "it's"), R"(n: unknown input type "it's".)"},
      {typed(false, "string"), "n: a string input is not supported by this build."},
      {compared(R"(, "op": "=>")"), no_hold},
      {compared(R"(, "op": "\u2265")"), no_hold},
      {compared(R"(, "op": "==")"), no_hold},
      {compared(""), no_hold},
  };
  for (const auto& c : cases) {
    const Pack p = load_ok(c.document);
    EXPECT_EQ(engine_solve(p, "p", {{"n", InputValue::text("1")}}, std::nullopt).message, c.message)
        << c.document;
  }
}

// When a document has several faults, the first one met in reading order is
// reported.
TEST(PackLoad, FirstFaultWins) {
  expect_refusals({
      // Symbols (with their defaults) before forms, forms before the residual.
      {with_relations(R"({"symbols": {"v": {"default": {"value": "x"}}}, "order": ["v"]})"),
       "invalid float literal"},
      {with_relations(R"({"symbols": {}, "forms": {"v": 1}})"), "bad forms"},
      {with_relations(R"({"symbols": {}})"), "no forms"},
      // Symbols in the order "order" gives.
      {with_relations(relation(R"("symbols": {"a": {"default": {"value": "x"}}}, "order": ["a", "b"])")),
       "invalid float literal"},
      {with_relations(relation(R"("symbols": {"a": {"default": {"value": "x"}}}, "order": ["b", "a"])")),
       "r1: no symbol b"},
      // Within a form: alt, variants, form, terms, bounded_terms.
      {with_relations(relation(R"("forms": {"v": [{"alt": {"k": "tau"}, "variants": [1]}]})")),
       "unknown constant tau"},
      {with_relations(relation(R"("forms": {"v": [{"variants": [1], "form": {"s": 1}}]})")),
       "an expression node must be an object"},
      {with_relations(relation(R"("forms": {"v": [{"form": {"s": 1}}]})")), "bad symbol"},
      {with_relations(relation(R"("forms": {"v": [{"form": {"s": "v"}, "terms": [{"s": 1}]}]})")), "bad symbol"},
      // Residual terms before residual bounded terms.
      {with_relations(relation(R"("residual_terms": [{"s": 1}], "residual_bounded": 5)")), "bad symbol"},
      // Relations in order, then procedures.
      {with_relations(relation(R"("forms": 1)") + ", 5"), "no forms"},
      {R"({"kinds": {}, "relations": [5], "procedures": [{"outputs": [{"expr": 5}]}]})", "no symbols"},
      // Outputs before conditions before equations.
      {with_procedures(R"({"equations": [{"lhs": {"s": 1}}], "conditions": [{"diff": {"k": "x"}}],
                           "outputs": [{"expr": {"^": []}}]})"),
       "bad power"},
      {with_procedures(R"({"equations": [{"lhs": {"s": 1}}], "conditions": [{"diff": {"k": "x"}}]})"),
       "unknown constant x"},
      {with_procedures(R"({"equations": [{"lhs": {"s": 1}, "rhs": {"k": "x"}}]})"), "bad symbol"},
  });
}

TEST(PackLoad, OddDocumentsThatLoad) {
  const std::string loads[] = {
      R"({"kinds": {}, "relations": []})",
      R"({"relations": [], "kinds": {}, "skipped": {"not": ["read", {"^": []}]}})",
      R"({"kinds": {}, "relations": [], "skipped": 5, "procedures": null, "labels": 3, "terms": [1]})",
      with_relations(relation("")),
      with_relations(relation(R"("forms": {"v": [{"form": {"n": 1}, "alt": 5, "variants": 7, "terms": [],
                                                    "bounded_terms": []}]})")),
      with_procedures(R"({"outputs": [{"expr": null}, {}], "conditions": [], "equations": []})"),
      with_procedures(R"(1, "two", null, [])"),
  };
  for (const std::string& doc : loads) EXPECT_EQ(load_error(doc), "<loaded>") << doc;
}

// A repeated key holds its later value in the earlier place, as the JSON
// reader reads it, at every level and however the key is written.
TEST(PackLoad, RepeatedKeysTakeTheirLaterValue) {
  // The earlier "kinds" and the earlier kind "k" would refuse the document.
  const Pack p = load_ok(R"({"kinds": 5, "model": "first", "relations": [], "model": "m",
                            "kinds": {"k": {"dim": ["x"]}, "j": {"unit": "s"}, "\u006b": {"dim": ["2"], "unit": "m"}},
                            "procedures": [{"key": "a", "k\u0065y": "b", "inputs": [{"symbol": "x", "symbol": "y"}]}]})");
  EXPECT_EQ(p.model, "m");
  ASSERT_EQ(p.kinds.size(), 2u);
  EXPECT_EQ(p.kinds.at("k").unit, "m");
  EXPECT_EQ(p.kinds.at("k").dim.exponents[0], (Ratio{2, 1}));
  ASSERT_EQ(p.procedures.size(), 1u);
  EXPECT_EQ(p.procedures[0].key, "b");
  EXPECT_EQ(p.procedures[0].inputs.at(0).symbol, "y");
  // The first fault is still the first of the value read.
  EXPECT_EQ(load_error(R"({"relations": [], "kinds": {"a": {"dim": ["1"]}, "b": {"dim": ["x"]}, "a": {"dim": ["y"]}}})"),
            "bad dimension of a");
}

// Numbers beyond the double range are JSON all the same: they load, and an
// expression refuses its own.
TEST(PackLoad, NumbersBeyondTheDoubleRange) {
  if (json_reader_refuses_huge_numbers()) GTEST_SKIP() << "the JSON reader refuses 1e400";
  EXPECT_EQ(load_error(R"({"relations": [], "kinds": {}, "skipped": [1e999999]})"), "<loaded>");
  EXPECT_EQ(load_error(with_procedures(R"({"outputs": [{"expr": {"n": 1e400}}]})")), "bad number");
}

TEST(PackLoad, SkippedChangesNothing) {
  const std::string base = R"({"kinds": {"k": {"unit": "m"}}, "relations": [], "model": "m")";
  const Pack plain = load_ok(base + "}");
  const Pack skipped = load_ok(base + R"(, "skipped": [{"key": "gone", "bad": {"^": []}}]})");
  EXPECT_EQ(skipped.model, plain.model);
  EXPECT_EQ(skipped.kinds.size(), plain.kinds.size());
  EXPECT_TRUE(skipped.procedures.empty());
}

// A text that is not one JSON value is refused with the reader's message and
// the position it reports.
TEST(PackLoad, UnreadableJson) {
  const std::string texts[] = {"", "   ", "{", "{\"kinds\": {},\n \"relations\": [}", "[] []", "nul", "{\"a\" 1}"};
  for (const std::string& text : texts) {
    auto parsed = json_parse(text);
    ASSERT_TRUE(std::holds_alternative<JsonParseError>(parsed)) << text;
    const JsonParseError& e = std::get<JsonParseError>(parsed);
    ASSERT_GT(e.line, 0u) << text;
    EXPECT_EQ(load_error(text), e.message + " at line " + std::to_string(e.line) + " column " +
                                    std::to_string(e.column))
        << text;
  }
  const std::string second_line = load_error("{\"kinds\": {},\n \"relations\": [}");
  EXPECT_NE(second_line.find(" at line 2 column "), std::string::npos) << second_line;
}

// Malformed input of every sort ends in a refusal, never a crash or a hang.
TEST(PackLoad, HostileInputIsRefused) {
  const std::string deep_array = std::string(100000, '[') + std::string(100000, ']');
  std::string deep_expr = R"({"kinds": {}, "relations": [], "procedures": [{"outputs": [{"expr": )";
  for (int i = 0; i < 120; ++i) deep_expr += R"({"+": [)";
  deep_expr += R"({"s": "x"})";
  for (int i = 0; i < 120; ++i) deep_expr += "]}";
  deep_expr += "}]}]}";
  const std::string texts[] = {
      deep_array,
      std::string(R"({"kinds": {}, "relations": [)") + std::string(50000, '{'),
      std::string("{\"kinds\": {}, \"relations\": []}\0trailing", 40),
      deep_expr,
  };
  for (const std::string& text : texts) {
    const PackLoad r = load_pack(text);
    EXPECT_TRUE(std::holds_alternative<std::string>(r)) << text.substr(0, 80);
  }
  // Broken UTF-8 and lone surrogates are the reader's to judge; either way
  // the load returns.
  for (const char* text : {"{\"kinds\": {\"\xff\xfe\": {}}, \"relations\": []}",
                           "{\"kinds\": {}, \"relations\": [], \"model\": \"\\ud800\"}"})
    (void)load_pack(text);
}

}  // namespace
}  // namespace qv
