/*
 * Checks read_manifest, which turns manifest JSON into a Manifest or an error message, and the
 * manifest held by load_manifest(0). doc wraps a caps object in fixed top-level fields, so each
 * case varies only the records. The cases cover default fields, a full record, the array form of a
 * record and the exact message for each rejected document. The held manifest must be one object
 * shared across threads and must agree with the procedures of the actuarial pack. Every formula
 * tree it carries must pass validate_math_tree.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <variant>

#include "data/formula_tree.hpp"
#include "data/manifest.hpp"
#include "model/model.hpp"
#include "model/model_entry.hpp"

namespace qv::desk {
namespace {

// extra is pasted in just before caps, so it must end in a comma and a space, as the explain text
// passed below does.
std::string doc(const std::string& caps, const std::string& extra = "") {
  return R"({"id": "actuarial_science", "dist": "d", "display": "D", "topics": [1], )" + extra + R"("caps": )" + caps +
         "}";
}

std::variant<Manifest, std::string> read(const std::string& text) { return read_manifest(text); }

bool valid(const std::string& text) { return std::holds_alternative<Manifest>(read(text)); }

// An unknown field such as label is ignored, and every other omitted field is empty or absent.
// find_cap returns null for an id that differs only in case.
TEST(Manifest, RecordWithOnlyANameTakesDefaults) {
  auto r = read(doc(R"({"c": {"name": "N", "label": "skipped"}})"));
  ASSERT_TRUE(std::holds_alternative<Manifest>(r)) << std::get<std::string>(r);
  const Manifest& m = std::get<Manifest>(r);
  EXPECT_EQ(m.version, "");
  EXPECT_TRUE(m.explain.empty());
  const CapData* c = find_cap(m, "c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "N");
  EXPECT_TRUE(c->kind.empty() && c->purpose.empty() && c->eq.empty() && c->conditions.empty());
  EXPECT_FALSE(c->math.has_value());
  EXPECT_FALSE(c->target.has_value());
  EXPECT_TRUE(c->example.empty());
  EXPECT_EQ(find_cap(m, "C"), nullptr);
}

// The first document gives c twice and adds explain text, where a null short reads as absent. The
// second shows how each part reads: each eq pair is text then style number, and null math and null
// cond_math entries are absent. An empty output object gives empty strings, and example keeps
// document order as the name, then the value and unit texts.
TEST(Manifest, ReadsEveryField) {
  auto r = read(doc(R"({"c": {"name": "N", "kind": "procedure", "eq": [["AV = P[1+i]", 0], ["t", 1]],
    "math": ["g", []], "conditions": ["n > 0", "the table closes"], "cond_math": [["i", "n"], null],
    "outputs": [{}, {"symbol": "AV", "meaning": "m", "unit": ""}], "question": "Q", "target": null,
    "example": {"P": ["1000", ""], "i": ["5", "%"]}}, "c": {"name": "second"}, "d": {"name": "N", "target": "AV"}})",
                    R"("explain": {"c": {"standard": "s {out:AV}", "short": null}}, )"));
  ASSERT_TRUE(std::holds_alternative<Manifest>(r)) << std::get<std::string>(r);
  const Manifest& m = std::get<Manifest>(r);
  // A repeated capability id keeps its later record.
  EXPECT_EQ(find_cap(m, "c")->name, "second");
  EXPECT_EQ(find_cap(m, "d")->target, "AV");
  const Explain* e = find_explain(m, "c");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->standard, "s {out:AV}");
  EXPECT_FALSE(e->short_.has_value());

  auto full = read(doc(R"({"c": {"name": "N", "eq": [["t", 1]], "math": null, "conditions": ["a", "b"],
    "cond_math": [["i", "n"], null], "outputs": [{}], "example": {"P": ["1000", ""], "i": ["5", "%"]}}})"));
  const CapData* c = find_cap(std::get<Manifest>(full), "c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->eq[0].style, 1);
  EXPECT_FALSE(c->math.has_value());
  ASSERT_EQ(c->cond_math.size(), 2u);
  EXPECT_TRUE(c->cond_math[0].has_value());
  EXPECT_FALSE(c->cond_math[1].has_value());
  EXPECT_TRUE(c->outputs[0].symbol.empty() && c->outputs[0].meaning.empty() && c->outputs[0].unit.empty());
  ASSERT_EQ(c->example.size(), 2u);
  EXPECT_EQ(c->example[1].first, "i");
  EXPECT_EQ(c->example[1].second.second, "%");
}

// Array items fill name, kind, purpose and eq by position, and an empty array is rejected.
TEST(Manifest, RecordMayBeAnArrayOfItsFields) {
  auto r = read(doc(R"({"c": ["N", "procedure", "P", [["x", 2]]]})"));
  ASSERT_TRUE(std::holds_alternative<Manifest>(r));
  const CapData* c = find_cap(std::get<Manifest>(r), "c");
  EXPECT_EQ(c->purpose, "P");
  EXPECT_EQ(c->eq[0].style, 2);
  EXPECT_FALSE(valid(doc(R"({"c": []})")));
}

// One bad record rejects the whole document, and each message must match exactly. The cases are:
// style numbers outside 0 to 255, example entries other than two texts, repeated record or output
// keys, a wrong type, a missing caps field and a top-level array.
TEST(Manifest, ViolationsMakeTheWholeDocumentInvalid) {
  const std::pair<std::string, std::string> cases[] = {
      {doc(R"({"c": {"kind": "procedure"}})"), "missing field `name`"},
      {doc(R"({"c": {"name": "N", "eq": [["x", 256]]}})"), "invalid value: integer `256`, expected u8"},
      {doc(R"({"c": {"name": "N", "eq": [["x", -1]]}})"), "invalid value: integer `-1`, expected u8"},
      {doc(R"({"c": {"name": "N", "example": {"P": ["1"]}}})"), "invalid length 1, expected a tuple of size 2"},
      {doc(R"({"c": {"name": "N", "example": {"P": ["1", "", ""]}}})"), "invalid length 3, expected a tuple of size 2"},
      {doc(R"({"c": {"name": "N", "name": "M"}})"), "duplicate field `name`"},
      {doc(R"({"c": {"name": "N", "outputs": [{"unit": "", "unit": ""}]}})"), "duplicate field `unit`"},
      {doc(R"({"c": {"name": 5}})"), "invalid type: integer `5`, expected a string"},
      {R"({"id": "x", "display": "D"})", "missing field `caps`"},
      {"[]", "invalid type: sequence, expected struct Manifest"},
  };
  for (const auto& [text, fault] : cases) {
    auto r = read(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(r)) << text;
    EXPECT_EQ(std::get<std::string>(r), fault) << text;
  }
  // Repeated keys inside a formula tree or an example map are no fault.
  EXPECT_TRUE(valid(doc(R"({"c": {"name": "N", "math": {"a": 1, "a": 2}, "example": {"P": ["1", ""], "P": ["2", ""]}}})")));
  // Text after the closing brace also rejects the document.
  EXPECT_FALSE(valid(doc("{}") + " x"));
}

// Both threads get the same address, so load_manifest(0) hands each caller a reference to one
// shared object.
TEST(Manifest, ThreadsShareOneRecord) {
  const Manifest* seen[2] = {};
  std::thread a([&] { seen[0] = &load_manifest(0); });
  std::thread b([&] { seen[1] = &load_manifest(0); });
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
}

// Finds a procedure by exact key, or returns null when none has it.
const Procedure* procedure(const Pack& pack, const std::string& key) {
  for (const auto& p : pack.procedures) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

// The held manifest holds records only for procedures of the model data,
// and each record agrees with its procedure; the records are written topic
// by topic, so the counts hold for however many there are.
TEST(Manifest, HeldRecordsAgreeWithTheModelData) {
  // The embedded text must read cleanly on its own; the records are then checked on
  // load_manifest(0).
  auto r = read_manifest(act::actuarial_science_entry().manifest);
  ASSERT_TRUE(std::holds_alternative<Manifest>(r)) << std::get<std::string>(r);
  const Manifest& m = load_manifest(0);
  EXPECT_EQ(m.id, "actuarial_science");
  EXPECT_EQ(m.dist, "actuarial-science-telvor");
  EXPECT_EQ(m.version, "1.0.0");
  EXPECT_TRUE(m.explain.empty());
  const Pack& pack = act::model_accessor().pack;
  EXPECT_LE(m.caps.size(), pack.procedures.size());
  // Names and output symbols must match the procedure in order. Every example name must be an
  // input with a non-empty value text, and every required input needs an example.
  for (const auto& [id, cap] : m.caps) {
    SCOPED_TRACE(id);
    const Procedure* proc = procedure(pack, id);
    ASSERT_NE(proc, nullptr) << "no procedure of that id";
    EXPECT_EQ(cap.name, proc->name);
    EXPECT_EQ(cap.kind, "procedure");
    EXPECT_FALSE(cap.target.has_value());
    EXPECT_FALSE(cap.question.empty());
    ASSERT_EQ(cap.outputs.size(), proc->outputs.size());
    for (std::size_t k = 0; k < cap.outputs.size(); ++k) {
      EXPECT_EQ(cap.outputs[k].symbol, proc->outputs[k].symbol);
      EXPECT_EQ(cap.outputs[k].unit, "");
    }
    std::set<std::string> given;
    for (const auto& [name, texts] : cap.example) {
      bool is_input = false;
      for (const auto& in : proc->inputs) is_input = is_input || in.symbol == name;
      EXPECT_TRUE(is_input) << name << " is no input";
      EXPECT_FALSE(texts.first.empty()) << name;
      given.insert(name);
    }
    for (const auto& in : proc->inputs) {
      if (in.required) {
        EXPECT_TRUE(given.contains(in.symbol)) << in.symbol << " has no example value";
      }
    }
    // cond_math may be empty; when present it needs one entry per condition, nulls included.
    if (!cap.cond_math.empty()) {
      EXPECT_EQ(cap.cond_math.size(), cap.conditions.size());
    }
  }
}

TEST(Manifest, EveryHeldFormulaTreeValidates) {
  for (const auto& [id, cap] : load_manifest(0).caps) {
    if (cap.math) {
      EXPECT_EQ(validate_math_tree(*cap.math), std::nullopt) << id;
    }
    for (std::size_t k = 0; k < cap.cond_math.size(); ++k) {
      if (cap.cond_math[k]) {
        EXPECT_EQ(validate_math_tree(*cap.cond_math[k]), std::nullopt) << id << " condition " << k;
      }
    }
  }
}

}  // namespace
}  // namespace qv::desk
