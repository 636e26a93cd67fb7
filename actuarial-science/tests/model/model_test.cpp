/*
 * Checks that the model is built once and shared, and that the bundled model data is sound.
 * model_accessor hands the same Model to every thread, and both the registration entry and
 * builtin_models point back to it. Data the loader refuses stops the program in build_model with
 * the loader's text quoted. Data it accepts is scanned by unknown_type_or_comparison for misspelt
 * types and comparisons. The shipped document is also held to sorted keys, to procedure records
 * that agree with the dispatch table, and to forms that name only declared inputs.
 */
#include "model/model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "json/json_index.hpp"
#include "model/model_data.hpp"
#include "model/model_entry.hpp"
#include "model/unknown_names.hpp"
#include "pack/load_pack.hpp"
#include "dispatch/native_dispatch.hpp"
#include "dispatch/procedure_table.hpp"

namespace qv::act {
namespace {

// Eight threads ask for the model at once; the jthreads join at the end of the block, so every
// slot is written before the addresses are compared.
TEST(ModelTest, EveryCallerSharesOneModel) {
  std::vector<const Model*> seen(8, nullptr);
  {
    std::vector<std::jthread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &model_accessor(); });
  }
  for (const Model* m : seen) EXPECT_EQ(m, seen[0]);
  EXPECT_EQ(&model_accessor(), seen[0]);
  // Calling init_model after the model already exists leaves the entry's accessor returning that
  // same object.
  init_model();
  EXPECT_EQ(&actuarial_science_entry().accessor(), seen[0]);
}

TEST(ModelTest, LoadedModelCarriesTheNativeEntry) {
  const Model& model = model_accessor();
  ASSERT_TRUE(model.native_entry.has_value());
  EXPECT_EQ(*model.native_entry, &native_dispatch);
  EXPECT_EQ(model.pack.native, &native_dispatch);
  EXPECT_EQ(model.pack.model, "actuarial_science");
  EXPECT_EQ(model.pack.distribution, "actuarial-science-telvor");
  EXPECT_EQ(model.pack.version, "1.0.0");
  EXPECT_TRUE(model.pack.relations.empty());
}

TEST(ModelTest, RegistrationEntry) {
  const ModelEntry& entry = actuarial_science_entry();
  EXPECT_EQ(entry.id, "actuarial_science");
  EXPECT_EQ(entry.id, entry.accessor().pack.model);
  auto manifest = json_parse(entry.manifest);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(manifest));
  EXPECT_TRUE(std::get<JsonValue>(manifest).is_object());
  ASSERT_EQ(builtin_models().size(), 1u);
  EXPECT_EQ(&builtin_models()[0], &entry);
}

// A model data document around the given procedures.
std::string procedures_document(const std::string& procedures) {
  // The procedures text is spliced in raw, with empty kinds and relations, so each case states
  // only the procedures it needs.
  return R"({"kinds": {}, "relations": [], "procedures": [)" + procedures + "]}";
}

TEST(ModelDeathTest, DocumentTheLoaderRefusesStopsTheProgram) {
  // The patterns are anchored at both ends, so the death output must be exactly this one line; an
  // empty document fails in parsing and reports a line and a column.
  EXPECT_DEATH(build_model("{}"), "^the bundled model data is valid: \"no kinds\"\n$");
  // The loader's text is quoted with its quotes escaped.
  EXPECT_DEATH(build_model(R"({"kinds": {"a\"b": {"dim": ["x"]}}, "relations": []})"),
               "^the bundled model data is valid: \"bad dimension of a.\"b\"\n$");
  EXPECT_DEATH(build_model(""), "^the bundled model data is valid: \".* at line .* column .*\"\n$");
  // A document the loader takes stops the program too when an input has a
  // type the engine does not know.
  EXPECT_DEATH(build_model(procedures_document(R"({"key": "act_a", "inputs": [{"symbol": "n", "type": "integr"}]})")),
               "^the bundled model data is valid: \"act_a: the input n has the unknown type 'integr'\"\n$");
}

// The engine loads a misspelt input type or comparison; in the bundled data
// it is a slip, named with the procedure, the input or condition and the
// text written. The first one in procedure order is named, a procedure's
// inputs before its conditions.
TEST(ModelTest, UnknownTypesAndComparisonsAreFaultsOfTheData) {
  // A valid record: the second input has no type and stands as accepted, and the condition uses
  // ">".
  const std::string known = R"({"key": "act_a", "inputs": [{"symbol": "n", "type": "integer"}, {"symbol": "i"}],
                                "conditions": [{"text": "i > 0", "diff": {"s": "i"}, "op": ">"}]})";
  const struct {
    std::string procedures;
    std::optional<std::string> fault;
  } cases[] = {
      {known, std::nullopt},
      {R"({"key": "act_a", "inputs": [{"symbol": "n", "type": "integr"}]})",
       "act_a: the input n has the unknown type 'integr'"},
      {R"({"key": "act_a", "conditions": [{"text": "i > 0", "diff": {"s": "i"}, "op": "=>"}]})",
       "act_a: the condition i > 0 has the unknown comparison '=>'"},
      {known + R"(, {"key": "act_b", "conditions": [{"text": "v ok", "diff": {"s": "v"}}],
                     "inputs": [{"symbol": "v", "type": "Vector"}]}, {"key": "act_c", "inputs": [{"type": "?"}]})",
       "act_b: the input v has the unknown type 'Vector'"},
      {known + R"(, {"key": "act_b", "conditions": [{"text": "v ok", "diff": {"s": "v"}}]})",
       "act_b: the condition v ok has the unknown comparison ''"},
  };
  // In the fourth case act_b has both a bad type and a condition without op; the type is named
  // because inputs come before conditions, and the later act_c is never reached. A missing op
  // reads as the empty comparison ''.
  for (const auto& c : cases) {
    // load_pack must accept every one of these documents; the slip is found only by the scan that
    // follows.
    PackLoad loaded = load_pack(procedures_document(c.procedures));
    ASSERT_TRUE(std::holds_alternative<Pack>(loaded)) << std::get<std::string>(loaded);
    EXPECT_EQ(unknown_type_or_comparison(std::get<Pack>(loaded)), c.fault) << c.procedures;
  }
}

// The document as stored: every object has its keys in alphabetical order.
bool keys_sorted(const JsonValue& v, std::string& where) {
  // Recurses through arrays and objects; where receives the first key out of order, so keys "b"
  // then "a" give where = "a". The strict < also rejects a key written twice.
  if (v.is_array()) {
    for (const JsonValue& item : v.as_array()) {
      if (!keys_sorted(item, where)) return false;
    }
  } else if (v.is_object()) {
    const JsonObject& members = v.as_object();
    for (std::size_t k = 0; k < members.size(); ++k) {
      if (k > 0 && !(members[k - 1].first < members[k].first)) {
        where = members[k].first;
        return false;
      }
      if (!keys_sorted(members[k].second, where)) return false;
    }
  }
  return true;
}

TEST(ModelDataTest, ShippedDocumentLoads) {
  PackLoad loaded = load_pack(model_data_document());
  ASSERT_TRUE(std::holds_alternative<Pack>(loaded)) << std::get<std::string>(loaded);
  EXPECT_EQ(unknown_type_or_comparison(std::get<Pack>(loaded)), std::nullopt);
  // Loaded through its index, without the full JSON reader, as at every
  // start-up: a repeated key would cost a second reading.
  EXPECT_TRUE(JsonIndex::read(model_data_document()).has_value());
}

TEST(ModelDataTest, StoredDocumentKeepsItsKeysSorted) {
  // The full JSON reader is used here because it keeps members in their written order, which is
  // what the sort check compares.
  auto parsed = json_parse(model_data_document());
  ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed));
  const JsonValue& doc = std::get<JsonValue>(parsed);
  std::string where;
  EXPECT_TRUE(keys_sorted(doc, where)) << "at " << where;
  std::vector<std::string> top;
  for (const auto& [key, value] : doc.as_object()) top.push_back(key);
  // These top-level keys are themselves listed in sorted order, so the list doubles as a check of
  // the sort at the top.
  EXPECT_EQ(top, (std::vector<std::string>{"distribution", "forms", "kinds", "labels", "model", "procedures",
                                           "relations", "skipped", "terms", "version"}));
}

// The declared input symbols of a record, in record order.
std::vector<std::string> symbols_of(const Procedure& p) {
  std::vector<std::string> out;
  for (const InputSpec& in : p.inputs) out.push_back(in.symbol);
  return out;
}

// Each record's key must be unique and must have a dispatch entry with a body. That entry's input
// symbols must match the record's in the same order, the record must be native, and its primary
// must be one of its outputs.
TEST(ModelDataTest, ProcedureRecordsMatchTheDispatcher) {
  const Pack& pack = model_accessor().pack;
  std::set<std::string> recorded;
  for (const Procedure& p : pack.procedures) {
    EXPECT_TRUE(recorded.insert(p.key).second) << "twice: " << p.key;
    const ProcedureEntry* entry = find_procedure(p.key);
    ASSERT_NE(entry, nullptr) << p.key;
    EXPECT_NE(entry->body, nullptr) << p.key << " has a record but no body";
    std::vector<std::string> table;
    for (std::string_view s : entry->input_symbols()) table.emplace_back(s);
    EXPECT_EQ(symbols_of(p), table) << p.key;
    EXPECT_TRUE(p.native) << p.key;
    bool primary_found = false;
    for (const OutputSpec& out : p.outputs) primary_found |= out.symbol == p.primary;
    EXPECT_TRUE(primary_found) << p.key;
  }
  // A body without a record could never be asked for.
  for (const ProcedureEntry& entry : procedure_table()) {
    if (entry.body != nullptr) {
      EXPECT_TRUE(recorded.count(std::string(entry.key))) << entry.key;
    }
  }
}

// Every form must carry string q and outcome fields, with the outcome among the four codes. A
// solved form's key must name a record; the input names of the form and of each of its checks must
// be declared by that record, and every procedure must be answered by at least one solved form.
TEST(ModelDataTest, FormsNameProceduresAndTheirInputs) {
  const Pack& pack = model_accessor().pack;
  std::set<std::string> answered;
  const std::set<std::string> outcomes = {"SOLVED", "NEEDS_INPUT", "UNRECOGNIZED_FORMAT", "INVALID_INPUT"};
  for (const JsonValue& form : pack.forms) {
    const JsonValue* q = form.find("q");
    const JsonValue* outcome = form.find("outcome");
    ASSERT_TRUE(q && q->is_string() && outcome && outcome->is_string());
    EXPECT_TRUE(outcomes.count(outcome->as_string())) << q->as_string();
    if (outcome->as_string() != "SOLVED") continue;
    const std::string key = form.find("key")->as_string();
    answered.insert(key);
    const Procedure* proc = nullptr;
    // The last record with the key is kept; keys are unique by the dispatcher test above.
    for (const Procedure& p : pack.procedures) {
      if (p.key == key) proc = &p;
    }
    ASSERT_NE(proc, nullptr) << q->as_string();
    const std::vector<std::string> declared = symbols_of(*proc);
    auto expect_declared = [&](const JsonValue& inputs, const std::string& text) {
      for (const auto& [name, value] : inputs.as_object()) {
        EXPECT_NE(std::find(declared.begin(), declared.end(), name), declared.end()) << text << ": " << name;
      }
    };
    expect_declared(*form.find("inputs"), q->as_string());
    for (const JsonValue& check : form.find("checks")->as_array()) {
      expect_declared(*check.find("inputs"), check.find("q")->as_string());
    }
  }
  for (const Procedure& p : pack.procedures) EXPECT_TRUE(answered.count(p.key)) << p.key << " has no answered form";
}

}  // namespace
}  // namespace qv::act
