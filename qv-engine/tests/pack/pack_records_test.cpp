// The records a model data document becomes: every field of a full
// document, the defaults of a sparse one, and the lenient reading rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "pack/input_bounds.hpp"
#include "pack/json_fields.hpp"
#include "test_support/pack_test_support.hpp"

namespace qv {
namespace {

using pack_test::json_reader_refuses_huge_numbers;
using pack_test::load_ok;
using pack_test::relation;
using pack_test::with_kinds;
using pack_test::with_procedures;
using pack_test::with_relations;
using Strings = std::vector<std::string>;

// Parses a JSON text used as an expected value. A parse error is reported as a non-fatal test
// failure, and a default-constructed JsonValue is returned, so the comparison that follows fails
// instead of the test stopping.
JsonValue parse(std::string_view text) {
  auto r = json_parse(text);
  // get_if checks for the error alternative of the result variant without throwing; only a
  // successful parse reaches the std::get below.
  if (auto* e = std::get_if<JsonParseError>(&r)) {
    ADD_FAILURE() << "bad test JSON: " << e->message << " in " << text;
    return {};
  }
  return std::get<JsonValue>(std::move(r));
}

// The index of a test text, which outlives the nodes taken from it.
JsonIndex index_of(std::string_view text) {
  // A failed read is reported here, and the index of the text "null" is returned so the caller
  // still has a root to hand to the readers. That fallback is dereferenced on the assumption that
  // "null" always reads.
  std::optional<JsonIndex> index = JsonIndex::read(text);
  if (!index) {
    ADD_FAILURE() << "bad test JSON: " << text;
    return *JsonIndex::read("null");
  }
  return std::move(*index);
}

// Dimensions are built here at run time: constant-evaluating the Dim factory
// functions in a test file upsets value-initialised Dims elsewhere in it
// (GCC 12).
Dim dim_of(std::initializer_list<Ratio> exponents) {
  // Exponents are written from position 0 in list order, and positions past the list keep a
  // default Dim's values. For example, dim_of({0, 1, -1}) sets only the first three exponents. A
  // test's trailing "0" texts therefore compare equal to unset positions.
  Dim d;
  std::size_t i = 0;
  for (const Ratio& r : exponents) d.exponents[i++] = r;
  return d;
}

// A whole number n as the ratio n/1, which is how integer dimension texts such as "-1" are
// expected to read.
Ratio whole(std::int64_t n) { return Ratio{n, 1}; }

Expr sym(const char* s) { return Expr::symbol(s); }
// The expression 2·x, which is what the document's {"*": [{"n": 2}, {"s": "x"}]} should read as,
// both in an output and in an equation's right side.
Expr twice_x() { return Expr::product({Expr::number(2), sym("x")}); }

// One document that fills every field once. "skipped" is an unknown top-level member, "unlisted"
// is a symbol missing from "order", "t" gives its default value as a text and its assumption as a
// number, and "unless" mixes a text with a number.
constexpr const char* kFullDocument = R"json({
  "distribution": "demo-dist", "model": "demo_model", "version": "1.0.0",
  "skipped": [{"anything": true}],
  "kinds": {
    "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "temperature_difference": {"difference": true, "dim": ["0", "0", "0", "0", "1"], "unit": "K"}
  },
  "labels": {"initial speed": ["speed", "initial"], "a rod of length": ["length", "wire_length"]},
  "terms": {"sign": ["slows down by"], "unsupported": []},
  "forms": [{"outcome": "NEEDS_INPUT", "q": "Speed?"}, {"q": "v = 3", "key": "p1"}],
  "procedures": [{
    "key": "p1", "name": "Doubling", "method": "y = 2x", "primary": "y",
    "inputs": [
      {"symbol": "x", "kind": "number", "meaning": "the x", "required": true, "type": "integer",
       "choices": [], "min": 1, "max": 130},
      {"symbol": "mode", "kind": "number", "meaning": "how", "required": false, "type": "choice",
       "choices": ["udd", "constant_force"]},
      {"symbol": "xs", "kind": "number", "type": "vector", "min_length": 2, "max_length": 30}
    ],
    "outputs": [
      {"symbol": "y", "kind": "speed", "meaning": "twice x", "expr": {"*": [{"n": 2}, {"s": "x"}]}},
      {"symbol": "z", "kind": "number", "meaning": "none", "expr": null}
    ],
    "conditions": [{"text": "x > 0", "diff": {"s": "x"}, "op": ">"}],
    "equations": [{"lhs": {"s": "y"}, "rhs": {"*": [{"n": 2}, {"s": "x"}]}}],
    "assumptions": ["x is whole"], "structured_example": "solve('p1', x=1)", "native": true,
    "topic": "interest theory / doubling", "keywords": ["double"], "templates": ["t1", "t2"],
    "questions": ["Double 3", "Double"]
  }],
  "relations": [{
    "key": "kin", "name": "Uniform motion", "equation": "v = d/t", "lhs": "v",
    "symbols": {
      "v": {"kind": "speed", "role": "", "desc": "the speed"},
      "d": {"kind": "length", "role": "distance", "sign": "positive", "desc": "the distance",
            "default": {"value": 5, "unit": "m", "assumption": "five metres", "unless": ["far", 3]}},
      "t": {"kind": "time", "default": {"value": "60", "unit": "s", "assumption": 7}},
      "unlisted": {"kind": "mass"}
    },
    "order": ["d", "v", "t"],
    "forms": {
      "v": [{"form": {"s": "d"}, "alt": {"n": 1}, "variants": [{"n": 2}, {"s": "t"}],
             "terms": [{"s": "d"}], "bounded_terms": [{"s": "t"}]}],
      "t": []
    },
    "assumptions": ["straight line"], "requires": ["moving"], "excludes": ["at rest"],
    "dimensions_consistent": true,
    "residual_terms": [{"s": "v"}], "residual_bounded": [{"s": "d"}, {"s": "t"}],
    "family": "kinematics", "examples": ["v for d=5, t=2"]
  }]
})json";

// The top-level record: "native" is compared with nullptr because this document has no top-level
// "native" (only the procedure has one). "terms" and each top-level form stay raw JSON values,
// compared with freshly parsed texts. The unknown "skipped" member must not disturb the rest.
TEST(PackRecords, FullDocumentTopLevel) {
  const Pack p = load_ok(kFullDocument);
  EXPECT_EQ(p.model, "demo_model");
  EXPECT_EQ(p.distribution, "demo-dist");
  EXPECT_EQ(p.version, "1.0.0");
  EXPECT_EQ(p.native, nullptr);
  EXPECT_EQ(p.terms, parse(R"({"sign": ["slows down by"], "unsupported": []})"));
  ASSERT_EQ(p.forms.size(), 2u);
  EXPECT_EQ(p.forms[0], parse(R"({"outcome": "NEEDS_INPUT", "q": "Speed?"})"));
  EXPECT_EQ(p.forms[1], parse(R"({"q": "v = 3", "key": "p1"})"));
  ASSERT_EQ(p.labels.size(), 2u);
  EXPECT_EQ(p.labels.at("initial speed"), (Label{"speed", "initial"}));
  EXPECT_EQ(p.labels.at("a rod of length"), (Label{"length", "wire_length"}));
}

// Each dim text becomes one ratio in list order. Without a "difference" member a kind reads as not
// a difference.
TEST(PackRecords, FullDocumentKinds) {
  const Pack p = load_ok(kFullDocument);
  ASSERT_EQ(p.kinds.size(), 2u);
  const QuantityKind& speed = p.kinds.at("speed");
  EXPECT_EQ(speed.name, "speed");
  EXPECT_EQ(speed.unit, "m/s");
  EXPECT_EQ(speed.dim, dim_of({whole(0), whole(1), whole(-1)}));
  EXPECT_FALSE(speed.difference);
  const QuantityKind& dt = p.kinds.at("temperature_difference");
  EXPECT_EQ(dt.dim, dim_of({whole(0), whole(0), whole(0), whole(0), whole(1)}));
  EXPECT_TRUE(dt.difference);
}

// A procedure keeps every listed field. For "x" the bounds hold both the number and its text, and
// "min_length" stays empty because none was given. The kind text "number" also sets the Number
// sentinel, while the model kind "speed" on output "y" leaves the sentinel at None.
TEST(PackRecords, FullDocumentProcedure) {
  const Pack p = load_ok(kFullDocument);
  ASSERT_EQ(p.procedures.size(), 1u);
  const Procedure& pr = p.procedures[0];
  EXPECT_EQ(pr.key, "p1");
  EXPECT_EQ(pr.name, "Doubling");
  EXPECT_EQ(pr.method, "y = 2x");
  EXPECT_EQ(pr.primary, "y");
  EXPECT_EQ(pr.assumptions, Strings{"x is whole"});
  EXPECT_EQ(pr.structured_example, "solve('p1', x=1)");
  EXPECT_TRUE(pr.native);
  EXPECT_EQ(pr.topic, "interest theory / doubling");
  EXPECT_EQ(pr.keywords, Strings{"double"});
  EXPECT_EQ(pr.templates, (Strings{"t1", "t2"}));
  EXPECT_EQ(pr.questions, (Strings{"Double 3", "Double"}));

  ASSERT_EQ(pr.inputs.size(), 3u);
  const InputSpec& x = pr.inputs[0];
  EXPECT_EQ(x.symbol, "x");
  EXPECT_EQ(x.kind, "number");
  EXPECT_EQ(x.kind_sentinel, KindSentinel::Number);
  EXPECT_EQ(x.meaning, "the x");
  EXPECT_TRUE(x.required);
  EXPECT_EQ(x.type, InputType::Integer);
  EXPECT_TRUE(x.choices.empty());
  EXPECT_EQ(x.min, (InputBound{1, "1"}));
  EXPECT_EQ(x.max, (InputBound{130, "130"}));
  EXPECT_FALSE(x.min_length.has_value());
  const InputSpec& mode = pr.inputs[1];
  EXPECT_FALSE(mode.required);
  EXPECT_EQ(mode.choices, (Strings{"udd", "constant_force"}));
  const InputSpec& xs = pr.inputs[2];
  // "xs" gives only length bounds, so its value bounds stay empty; the two kinds of bound are read
  // independently.
  EXPECT_EQ(xs.min_length, 2u);
  EXPECT_EQ(xs.max_length, 30u);
  EXPECT_FALSE(xs.min.has_value());

  ASSERT_EQ(pr.outputs.size(), 2u);
  EXPECT_EQ(pr.outputs[0].symbol, "y");
  EXPECT_EQ(pr.outputs[0].kind, "speed");
  EXPECT_EQ(pr.outputs[0].kind_sentinel, KindSentinel::None);
  EXPECT_EQ(pr.outputs[0].meaning, "twice x");
  EXPECT_EQ(pr.outputs[0].expr, twice_x());
  EXPECT_EQ(pr.outputs[1].symbol, "z");
  // An "expr" of null gives no expression rather than a null one.
  EXPECT_FALSE(pr.outputs[1].expr.has_value());

  ASSERT_EQ(pr.conditions.size(), 1u);
  EXPECT_EQ(pr.conditions[0].text, "x > 0");
  EXPECT_EQ(pr.conditions[0].diff, sym("x"));
  // The op text ">" is mapped to ConditionOp::Greater; the "diff" expression is read separately
  // from the human-readable "text".
  EXPECT_EQ(pr.conditions[0].op, ConditionOp::Greater);
  ASSERT_EQ(pr.equations.size(), 1u);
  EXPECT_EQ(pr.equations[0].lhs, sym("y"));
  EXPECT_EQ(pr.equations[0].rhs, twice_x());
}

// The relation keeps every listed field. The "requires" member lands in requires_, and the
// residual lists are read as expressions in document order.
TEST(PackRecords, FullDocumentRelation) {
  const Pack p = load_ok(kFullDocument);
  ASSERT_EQ(p.relations.size(), 1u);
  const Relation& r = p.relations[0];
  EXPECT_EQ(r.key, "kin");
  EXPECT_EQ(r.name, "Uniform motion");
  EXPECT_EQ(r.equation, "v = d/t");
  EXPECT_EQ(r.lhs, "v");
  EXPECT_EQ(r.assumptions, Strings{"straight line"});
  EXPECT_EQ(r.requires_, Strings{"moving"});
  EXPECT_EQ(r.excludes, Strings{"at rest"});
  EXPECT_TRUE(r.dimensions_consistent);
  EXPECT_EQ(r.residual_terms, std::vector<Expr>{sym("v")});
  EXPECT_EQ(r.residual_bounded, (std::vector<Expr>{sym("d"), sym("t")}));
  EXPECT_EQ(r.family, "kinematics");
  EXPECT_EQ(r.examples, Strings{"v for d=5, t=2"});

  // The symbols "order" names, in its order; "unlisted" is dropped.
  ASSERT_EQ(r.symbols.size(), 3u);
  const RelationSymbol& d = r.symbols[0];
  EXPECT_EQ(d.name, "d");
  EXPECT_EQ(d.kind, "length");
  EXPECT_EQ(d.role, "distance");
  EXPECT_EQ(d.role_kind, SymbolRole::Named);
  EXPECT_EQ(d.sign, "positive");
  EXPECT_EQ(d.desc, "the distance");
  ASSERT_TRUE(d.default_.has_value());
  // A numeric "value" is taken directly. "unless" keeps only its text elements, so ["far", 3]
  // gives {"far"}, just as text_list does below.
  EXPECT_EQ(d.default_->value, 5.0);
  EXPECT_EQ(d.default_->unit, "m");
  EXPECT_EQ(d.default_->assumption, "five metres");
  EXPECT_EQ(d.default_->unless, Strings{"far"});
  const RelationSymbol& v = r.symbols[1];
  EXPECT_EQ(v.name, "v");
  // An empty role text falls back to "plain", and the role kind follows that text.
  EXPECT_EQ(v.role, "plain");  // given as the empty text
  EXPECT_EQ(v.role_kind, SymbolRole::Plain);
  // A symbol without "sign" gets "any".
  EXPECT_EQ(v.sign, "any");
  EXPECT_EQ(v.desc, "the speed");
  EXPECT_FALSE(v.default_.has_value());
  const RelationSymbol& t = r.symbols[2];
  EXPECT_EQ(t.name, "t");
  ASSERT_TRUE(t.default_.has_value());
  // A text "value" is parsed as a number: "60" gives 60.0.
  EXPECT_EQ(t.default_->value, 60.0);
  // The numeric assumption 7 is not a text, so the optional stays empty instead of holding "7".
  EXPECT_FALSE(t.default_->assumption.has_value());  // not a text

  // Both keys of "forms" are kept, including "t" with an empty list.
  ASSERT_EQ(r.forms.size(), 2u);
  EXPECT_TRUE(r.forms.at("t").empty());
  const std::vector<RelationForm>& vf = r.forms.at("v");
  ASSERT_EQ(vf.size(), 1u);
  EXPECT_EQ(vf[0].form, sym("d"));
  EXPECT_EQ(vf[0].alt, Expr::number(1));
  EXPECT_EQ(vf[0].variants, (std::vector<Expr>{Expr::number(2), sym("t")}));
  EXPECT_EQ(vf[0].terms, std::vector<Expr>{sym("d")});
  EXPECT_EQ(vf[0].bounded_terms, std::vector<Expr>{sym("t")});
}

// The kind names that stand for no kind of the model, and the plain role,
// are read once beside their texts; a name that only resembles one is a name
// like any other.
TEST(PackRecords, KindSentinelsAndThePlainRoleAreReadWithTheirTexts) {
  struct KindCase {
    const char* kind;
    KindSentinel want;
  };
  // Matching is exact and case-sensitive: only "number" and "integer" give a sentinel. "Integer",
  // "numbers", the empty text and a model kind all give None.
  const KindCase kinds[] = {
      {"number", KindSentinel::Number}, {"integer", KindSentinel::Integer}, {"Integer", KindSentinel::None},
      {"numbers", KindSentinel::None},  {"speed", KindSentinel::None},      {"", KindSentinel::None},
  };
  for (const KindCase& c : kinds) {
    // For "number" the spec is {"symbol": "x", "kind": "number"}. The same text is used as an
    // input and as an output so that both readers are checked against the same expectation.
    const std::string spec = std::string(R"({"symbol": "x", "kind": ")") + c.kind + R"("})";
    const Pack p = load_ok(with_procedures(R"({"inputs": [)" + spec + R"(], "outputs": [)" + spec + "]}"));
    ASSERT_EQ(p.procedures.size(), 1u) << c.kind;
    EXPECT_EQ(p.procedures[0].inputs.at(0).kind_sentinel, c.want) << c.kind;
    EXPECT_EQ(p.procedures[0].outputs.at(0).kind_sentinel, c.want) << c.kind;
  }

  struct RoleCase {
    const char* members;  // of the symbol's record
    const char* role;
    SymbolRole want;
  };
  // An absent role, an empty role, a non-text role and "plain" all read as the text "plain" with
  // the Plain kind. Any other text, including "Plain" with a capital, is kept as given and is
  // Named.
  const RoleCase roles[] = {
      {"", "plain", SymbolRole::Plain},
      {R"("role": "")", "plain", SymbolRole::Plain},
      {R"("role": "plain")", "plain", SymbolRole::Plain},
      {R"("role": 3)", "plain", SymbolRole::Plain},
      {R"("role": "initial")", "initial", SymbolRole::Named},
      {R"("role": "Plain")", "Plain", SymbolRole::Named},
  };
  for (const RoleCase& c : roles) {
    // The members text is placed inside symbol "v"'s record, so the first case gives "v": {}.
    const Pack p = load_ok(with_relations(relation(std::string(R"("symbols": {"v": {)") + c.members + "}}")));
    ASSERT_EQ(p.relations.size(), 1u) << c.members;
    const RelationSymbol& s = p.relations[0].symbols.at(0);
    EXPECT_EQ(s.role, c.role) << c.members;
    EXPECT_EQ(s.role_kind, c.want) << c.members;
  }
}

// JSON numbers beyond the double range reach the loader as their text: a
// bound gives none, a default value reads as 0.
TEST(PackRecords, NumbersBeyondTheDoubleRange) {
  // Some JSON readers reject 1e400 outright. The test only means something where the number is
  // passed on as text, so it skips otherwise.
  if (json_reader_refuses_huge_numbers()) GTEST_SKIP() << "the JSON reader refuses 1e400";
  const Pack p = load_ok(with_procedures(R"({"inputs": [{"min": 1e400, "max": -1e400, "max_length": 1e400}]})"));
  ASSERT_EQ(p.procedures.size(), 1u);
  const InputSpec& in = p.procedures[0].inputs.at(0);
  // Optional truthiness: none of min, max or max_length has a value.
  EXPECT_FALSE(in.min || in.max || in.max_length);
  // Both signs give 0.0 rather than an infinity. The text "1e400" in SymbolDefaultValues reads as
  // infinity, so the numeric and text paths differ here.
  for (const char* value : {"1e400", "-1e400"}) {
    const Pack r = load_ok(with_relations(
        relation(std::string(R"("symbols": {"v": {"default": {"value": )") + value + "}}}")));
    ASSERT_EQ(r.relations.size(), 1u) << value;
    const RelationSymbol& s = r.relations[0].symbols.at(0);
    ASSERT_TRUE(s.default_.has_value()) << value;
    EXPECT_EQ(s.default_->value, 0.0) << value;
  }
}

// Records that are not objects, or objects without keys, take every default.
TEST(PackRecords, SparseRecordsTakeDefaults) {
  // Nearly every member has the wrong JSON type: a kind that is a number, a procedure 7, an input
  // 3, conditions as a string, equations as an object, labels as an array, forms as an object,
  // model as a number and version as null. Each one must fall back to its default instead of
  // failing the load.
  const Pack p = load_ok(R"({
    "kinds": {"bare": 5, "empty": {}},
    "relations": [{"symbols": {"s": 1}, "order": ["s"], "forms": {"f": [{"form": {"n": 0}, "terms": [],
                   "bounded_terms": []}]}, "residual_terms": [], "residual_bounded": []}],
    "procedures": [7, {"inputs": [3, {}], "outputs": [{}], "conditions": "none", "equations": {}}],
    "labels": [], "forms": {}, "model": 1, "version": null
  })");
  // "model": 1 is not a text, so it reads as ""; "version": null does the same.
  EXPECT_EQ(p.model, "");
  EXPECT_EQ(p.distribution, "");
  EXPECT_EQ(p.version, "");
  EXPECT_TRUE(p.terms.is_null());
  EXPECT_TRUE(p.forms.empty());
  EXPECT_TRUE(p.labels.empty());

  // A kind's name comes from its key, even when its record is the number 5.
  for (const char* name : {"bare", "empty"}) {
    const QuantityKind& k = p.kinds.at(name);
    EXPECT_EQ(k.name, name);
    EXPECT_EQ(k.unit, "");
    EXPECT_TRUE(k.dim.is_dimensionless());
    EXPECT_FALSE(k.difference);
  }

  const Relation& r = p.relations.at(0);
  EXPECT_EQ(r.key, "");
  // Without "dimensions_consistent" a relation is not marked consistent.
  EXPECT_FALSE(r.dimensions_consistent);
  EXPECT_TRUE(r.requires_.empty());
  ASSERT_EQ(r.symbols.size(), 1u);
  EXPECT_EQ(r.symbols[0].name, "s");
  EXPECT_EQ(r.symbols[0].kind, "");
  EXPECT_EQ(r.symbols[0].role, "plain");
  EXPECT_EQ(r.symbols[0].sign, "any");
  EXPECT_FALSE(r.symbols[0].default_.has_value());
  // A form with only "form", "terms" and "bounded_terms" has no alternative and no variants.
  const RelationForm& f = r.forms.at("f").at(0);
  EXPECT_FALSE(f.alt.has_value());
  EXPECT_TRUE(f.variants.empty());

  ASSERT_EQ(p.procedures.size(), 2u);
  const Procedure& bare = p.procedures[0];
  EXPECT_EQ(bare.key, "");
  EXPECT_FALSE(bare.native);
  EXPECT_TRUE(bare.inputs.empty());
  EXPECT_TRUE(bare.questions.empty());
  const Procedure& sparse = p.procedures[1];
  ASSERT_EQ(sparse.inputs.size(), 2u);
  // The number 3 and the empty object {} both give the same input defaults: type Number, required,
  // and no value or length bounds.
  for (const InputSpec& in : sparse.inputs) {
    EXPECT_EQ(in.symbol, "");
    EXPECT_EQ(in.type, InputType::Number);
    EXPECT_TRUE(in.required);
    EXPECT_FALSE(in.min || in.max || in.min_length || in.max_length);
  }
  ASSERT_EQ(sparse.outputs.size(), 1u);
  EXPECT_FALSE(sparse.outputs[0].expr.has_value());
  EXPECT_TRUE(sparse.conditions.empty());
  EXPECT_TRUE(sparse.equations.empty());
}

TEST(PackRecords, MissingProceduresGiveNone) {
  // A missing "procedures", an object and a string all give an empty procedure list.
  for (const char* procs : {"", R"(, "procedures": {})", R"(, "procedures": "p")"}) {
    const Pack p = load_ok(std::string(R"({"kinds": {}, "relations": [])") + procs + "}");
    EXPECT_TRUE(p.procedures.empty()) << procs;
  }
}

TEST(PackRecords, TextFieldsAndTextLists) {
  // text_field gives "" for a non-text or missing member. text_list keeps only the text elements,
  // in order, and drops numbers, null and nested arrays. A lone text member is not a list.
  const JsonIndex index = index_of(R"({"t": "x", "n": 5, "l": ["a", 1, null, "b", ["c"]], "s": "a"})");
  const JsonNode rec = index.root();
  EXPECT_EQ(text_field(rec, "t"), "x");
  EXPECT_EQ(text_field(rec, "n"), "");
  EXPECT_EQ(text_field(rec, "missing"), "");
  EXPECT_EQ(text_list(rec, "l"), (Strings{"a", "b"}));
  EXPECT_EQ(text_list(rec, "s"), Strings{});
  EXPECT_EQ(text_list(rec, "missing"), Strings{});
  const JsonIndex list = index_of(R"(["l"])");
  // The root here is an array, so no member "l" can be found.
  EXPECT_EQ(text_list(list.root(), "l"), Strings{});  // not an object
}

TEST(PackRecords, RequiredFlag) {
  struct Case {
    const char* member;
    bool required;
  };
  // Only a literal false clears the flag. "no", 0, null and true all leave the default of true.
  const Case cases[] = {
      {"", true},
      {R"(, "required": "no")", true},
      {R"(, "required": 0)", true},
      {R"(, "required": null)", true},
      {R"(, "required": true)", true},
      {R"(, "required": false)", false},
  };
  for (const Case& c : cases) {
    const Pack p = load_ok(with_procedures(std::string(R"({"inputs": [{"symbol": "x")") + c.member + "}]}"));
    ASSERT_EQ(p.procedures.size(), 1u);
    EXPECT_EQ(p.procedures[0].inputs.at(0).required, c.required) << c.member;
  }
}

TEST(PackRecords, ValueBounds) {
  struct Case {
    const char* json;
    std::optional<InputBound> bound;
  };
  // A bound holds a double and a text. Integer literals keep their own text, so "-0" gives "0".
  // Other numbers get the shortest text that reads back as the same double: "1e2" gives "100.0",
  // "2.50" gives "2.5", and "1e-400" underflows to 0 with text "0.0". Texts, booleans, null and
  // arrays give no bound.
  const Case cases[] = {
      {"130", InputBound{130, "130"}},
      {"-7", InputBound{-7, "-7"}},
      {"-0", InputBound{0, "0"}},
      {"0.5", InputBound{0.5, "0.5"}},
      {"1e2", InputBound{100, "100.0"}},
      {"2.50", InputBound{2.5, "2.5"}},
      {"1e-400", InputBound{0, "0.0"}},
      // Past 64 bits: read as a double.
      {"9223372036854775808", InputBound{9223372036854775808.0, "9.223372036854776e+18"}},
      {R"("5")", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
      {"[1]", std::nullopt},
  };
  for (const Case& c : cases) {
    const JsonIndex index = index_of(c.json);
    EXPECT_EQ(read_input_bound(index.root()), c.bound) << c.json;
  }
}

TEST(PackRecords, LengthBounds) {
  struct Case {
    const char* json;
    std::optional<std::uint64_t> count;
  };
  // Only plain non-negative integer literals that fit in 64 bits count. "2.0" and "1e3" are
  // refused even though they are whole, as is "-0". 2^64 is one past the uint64 maximum, so it
  // gives none.
  const Case cases[] = {
      {"2", 2},
      {"0", 0},
      {"18446744073709551615", 18446744073709551615u},
      {"18446744073709551616", std::nullopt},
      {"2.0", std::nullopt},
      {"-1", std::nullopt},
      {"-0", std::nullopt},
      {"1e3", std::nullopt},
      {R"("2")", std::nullopt},
      {"false", std::nullopt},
  };
  for (const Case& c : cases) {
    const JsonIndex index = index_of(c.json);
    EXPECT_EQ(read_length_bound(index.root()), c.count) << c.json;
  }
}

TEST(PackRecords, BoundsReachTheInputSpec) {
  // Through the loader, the text "1" is not a value bound and 2.0 is not a length, while 0.5 and
  // 500 are kept.
  const Pack p = load_ok(with_procedures(
      R"({"inputs": [{"min": "1", "max": 0.5, "min_length": 2.0, "max_length": 500}]})"));
  const InputSpec& in = p.procedures.at(0).inputs.at(0);
  EXPECT_FALSE(in.min.has_value());
  EXPECT_EQ(in.max, (InputBound{0.5, "0.5"}));
  EXPECT_FALSE(in.min_length.has_value());
  EXPECT_EQ(in.max_length, 500u);
}

TEST(PackRecords, KindDimensions) {
  const Ratio zero = whole(0), one = whole(1);
  struct Case {
    const char* dim;
    Dim expected;
  };
  // Each text is a ratio with surrounding spaces trimmed, so " 2 " gives 2, "0.25" gives 1/4 and
  // "6/-4" is reduced to -3/2 with the sign on the numerator. A text that is not a list, or an
  // empty list, gives the default Dim.
  const Case cases[] = {
      {R"(["0", "1"])", dim_of({zero, one})},
      {R"([" 2 ", "1/2", "0.25"])", dim_of({whole(2), Ratio{1, 2}, Ratio{1, 4}})},
      {R"(["-1", "-3", "4", "2", "0", "0", "0", "0"])", dim_of({whole(-1), whole(-3), whole(4), whole(2)})},
      // Texts past the eighth are not read, not even a bad one.
      {R"(["0", "0", "0", "0", "0", "0", "0", "1", "5", "x"])",
       dim_of({zero, zero, zero, zero, zero, zero, zero, one})},
      // A non-text element is skipped: the texts after it move forward.
      {R"([5, "1"])", dim_of({one})},
      {R"(["6/-4"])", dim_of({Ratio{-3, 2}})},
      {R"("1")", Dim{}},
      {"[]", Dim{}},
  };
  for (const Case& c : cases) {
    // with_kinds receives the kind member text, here "k": {"dim": ...}.
    const Pack p = load_ok(with_kinds(std::string(R"("k": {"dim": )") + c.dim + "}"));
    EXPECT_EQ(p.kinds.at("k").dim, c.expected) << c.dim;
  }
}

// A name given twice holds the later record.
TEST(PackRecords, RepeatedNamesKeepTheLaterRecord) {
  // Each map keeps one entry per name, and for a repeated name the value is the record given last.
  const Pack p = load_ok(R"({"relations": [],
    "kinds": {"length": {"unit": "m"}, "time": {"unit": "s"}, "length": {"unit": "ft"}},
    "labels": {"long": ["length", "a"], "long": ["length", "b"]}})");
  EXPECT_EQ(p.kinds.size(), 2u);
  EXPECT_EQ(p.kinds.at("length").unit, "ft");
  EXPECT_EQ(p.labels.at("long").role, "b");
}

TEST(PackRecords, Labels) {
  // Only arrays of exactly two elements become labels. "one", "bare", "three" and "none" are
  // dropped, so four remain. A non-text element reads as the empty text, and only the role "plain"
  // gives the Plain kind.
  const Pack p = load_ok(R"({"kinds": {}, "relations": [], "labels": {
    "acceleration due to gravity": ["acceleration", "gravity"],
    "one": ["length"], "bare": "length", "three": ["a", "b", "c"], "none": [],
    "half": ["length", 5], "other half": [null, "final"], "plainly": ["length", "plain"]}})");
  EXPECT_EQ(p.labels.size(), 4u);
  EXPECT_EQ(p.labels.at("plainly").role_kind, SymbolRole::Plain);
  EXPECT_EQ(p.labels.at("half").role_kind, SymbolRole::Named);  // an empty role is no plain one
  EXPECT_EQ(p.labels.at("acceleration due to gravity"), (Label{"acceleration", "gravity"}));
  EXPECT_EQ(p.labels.at("half"), (Label{"length", ""}));
  EXPECT_EQ(p.labels.at("other half"), (Label{"", "final"}));
}

TEST(PackRecords, OutputExpressions) {
  // An "expr" object gives an expression, while null and a missing "expr" both give none.
  const Pack p = load_ok(with_procedures(
      R"({"outputs": [{"symbol": "a", "expr": {"s": "x"}}, {"symbol": "b", "expr": null}, {"symbol": "c"}]})"));
  const std::vector<OutputSpec>& outs = p.procedures.at(0).outputs;
  ASSERT_EQ(outs.size(), 3u);
  EXPECT_EQ(outs[0].expr, sym("x"));
  EXPECT_FALSE(outs[1].expr.has_value());
  EXPECT_FALSE(outs[2].expr.has_value());
}

TEST(PackRecords, SymbolDefaultValues) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* value;
    double expected;
  };
  // Text values are trimmed and parsed as doubles, accepting "inf", "-Infinity", a leading "+", a
  // bare leading or trailing dot, and overflow to infinity. Numeric values are taken as they are.
  // "unit" is read beside the value in every case.
  const Case cases[] = {
      {R"("  2.5 ")", 2.5},
      {R"("inf")", inf},
      {R"("-Infinity")", -inf},
      {R"("+1e3")", 1000},
      {R"(".5")", 0.5},
      {R"("7.")", 7},
      {R"("1e400")", inf},
      {"3", 3},
      {"-0.25", -0.25},
  };
  for (const Case& c : cases) {
    const Pack p = load_ok(with_relations(relation(
        std::string(R"("symbols": {"v": {"default": {"value": )") + c.value + R"(, "unit": "m"}}})")));
    const RelationSymbol& s = p.relations.at(0).symbols.at(0);
    ASSERT_TRUE(s.default_.has_value()) << c.value;
    EXPECT_EQ(s.default_->value, c.expected) << c.value;
    EXPECT_EQ(s.default_->unit, "m");
  }
  // NaN is checked on its own with isnan, because NaN never compares equal to itself.
  const Pack nan = load_ok(with_relations(relation(R"("symbols": {"v": {"default": {"value": "NaN"}}})")));
  EXPECT_TRUE(std::isnan(nan.relations.at(0).symbols.at(0).default_->value));
}

TEST(PackRecords, NonObjectDefaultIsNoDefault) {
  // A number, a text, an array or null in place of the default object all give no default.
  for (const char* d : {"5", R"("5")", "[]", "null"}) {
    const Pack p = load_ok(with_relations(relation(std::string(R"("symbols": {"v": {"default": )") + d + "}}")));
    EXPECT_FALSE(p.relations.at(0).symbols.at(0).default_.has_value()) << d;
  }
}

TEST(PackRecords, SymbolsFollowOrder) {
  // Symbols are built by walking "order": "b" is not named there and is dropped, and the non-text
  // 4 is skipped. The result is c then a, each with its own record's fields.
  const Pack p = load_ok(with_relations(relation(
      R"("symbols": {"a": {}, "b": {"sign": ""}, "c": {"role": "r"}}, "order": ["c", 4, "a"])")));
  const std::vector<RelationSymbol>& s = p.relations.at(0).symbols;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].name, "c");
  EXPECT_EQ(s[0].role, "r");
  EXPECT_EQ(s[1].name, "a");
  // Without "order" no symbol remains.
  const Pack none = load_ok(with_relations(
      R"({"symbols": {"a": {}}, "forms": {}, "residual_terms": [], "residual_bounded": []})"));
  EXPECT_TRUE(none.relations.at(0).symbols.empty());
}

TEST(PackRecords, FormAlternativesAndVariants) {
  // An "alt" that is a number or an array is not an expression object and gives none, and
  // "variants": 7 gives an empty list. The "form" of each entry is still read.
  const Pack p = load_ok(with_relations(relation(R"("forms": {"v": [
      {"form": {"s": "a"}, "alt": 5, "variants": 7, "terms": [], "bounded_terms": []},
      {"form": {"s": "b"}, "alt": [{"s": "x"}], "terms": [], "bounded_terms": []}]})")));
  const std::vector<RelationForm>& forms = p.relations.at(0).forms.at("v");
  ASSERT_EQ(forms.size(), 2u);
  for (const RelationForm& f : forms) {
    EXPECT_FALSE(f.alt.has_value());
    EXPECT_TRUE(f.variants.empty());
  }
  EXPECT_EQ(forms[1].form, sym("b"));
}

}  // namespace
}  // namespace qv
