/*
 * Tests reading the catalogue index: the built-in document, the filter keeping only the built-in
 * model ids, the object and positional array forms of a record, and the fault text for invalid
 * documents. entry builds one object record by string concatenation, and fault_of turns a read
 * into its fault text or "valid".
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <variant>

#include "data/catalogue_index.hpp"
#include "model/model.hpp"

namespace qv::desk {
namespace {

// The ids read_index keeps; any other model is dropped.
const std::vector<std::string_view> kOurs = {"actuarial_science"};

// extra is spliced in just before "topics", so tests can add an unknown key or repeat one; caps
// defaults to a single [id, name, kind] triple.
std::string entry(const std::string& id, const std::string& extra = "", const std::string& caps = R"([["a", "A", "procedure"]])") {
  return R"({"id": ")" + id + R"(", "display": "D", "field": "F", "summary": "S", "version": "1.0.0", )" + extra +
         R"("topics": [{"name": "T", "caps": )" + caps + "}]}";
}

std::string fault_of(const std::string& text) {
  auto read = read_index(text, kOurs);
  return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : std::string("valid");
}

// Topic names must be strictly ascending, and each procedure of the model data must appear once
// under its own name.
TEST(CatalogueIndex, HeldDocumentListsEveryProcedureOnce) {
  const auto& index = load_index();
  ASSERT_EQ(index.size(), 1u);
  const IndexModel& m = index[0];
  EXPECT_EQ(m.id, "actuarial_science");
  EXPECT_EQ(m.version, "1.0.0");
  ASSERT_FALSE(m.topics.empty());
  EXPECT_EQ(m.topics.front().name, "Credibility");
  EXPECT_EQ(m.topics.front().caps.front().id, "act_buhlmann_credibility");
  EXPECT_EQ(m.topics.back().name, "Survival models");
  for (std::size_t k = 1; k < m.topics.size(); ++k) EXPECT_LT(m.topics[k - 1].name, m.topics[k].name);

  // Every procedure of the model data is listed once, by its own name.
  const Pack& pack = act::model_accessor().pack;
  std::set<std::string> listed;
  for (const auto& topic : m.topics) {
    for (const auto& cap : topic.caps) {
      EXPECT_EQ(cap.kind, "procedure") << cap.id;
      EXPECT_TRUE(listed.insert(cap.id).second) << cap.id << " listed twice";
    }
  }
  EXPECT_EQ(listed.size(), pack.procedures.size());
  for (const auto& proc : pack.procedures) {
    auto found = find_index_capability(m, proc.key);
    ASSERT_NE(found.cap, nullptr) << proc.key;
    EXPECT_EQ(found.cap->name, proc.name);
  }
}

// Both threads must receive the same catalogue object from load_index.
TEST(CatalogueIndex, ThreadsShareOneCatalogue) {
  const std::vector<IndexModel>* seen[2] = {};
  std::thread a([&] { seen[0] = &load_index(); });
  std::thread b([&] { seen[1] = &load_index(); });
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
}

TEST(CatalogueIndex, KeepsOnlyTheBuiltInModels) {
  auto read = read_index("[" + entry("other") + ", " + entry("actuarial_science") + "]", kOurs);
  ASSERT_TRUE(std::holds_alternative<std::vector<IndexModel>>(read));
  const auto& models = std::get<std::vector<IndexModel>>(read);
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].topics[0].caps[0].name, "A");

  // When every model is filtered out the result is an empty list, not a fault.
  auto none = read_index("[" + entry("other") + "]", kOurs);
  EXPECT_TRUE(std::get<std::vector<IndexModel>>(none).empty());
}

TEST(CatalogueIndex, ReadsRecordsWrittenAsArraysAndSkipsUnknownKeys) {
  // An unknown key is skipped even when its value nests arrays and objects.
  EXPECT_EQ(fault_of("[" + entry("actuarial_science", R"("icon": [1, {"a": 2}], )") + "]"), "valid");
  // A record may be an array read by position: id, display, field, summary, version, topics.
  auto read = read_index(R"([["actuarial_science", "D", "F", "S", "1.0.0", [["T", [["a", "A", "formula"]]]]]])", kOurs);
  ASSERT_TRUE(std::holds_alternative<std::vector<IndexModel>>(read));
  EXPECT_EQ(std::get<std::vector<IndexModel>>(read)[0].topics[0].caps[0].kind, "formula");
}

TEST(CatalogueIndex, InvalidDocumentsNameTheirFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"id": "x", "display": "D", "field": "F", "version": "1", "topics": []}])", "missing field `summary`"},
      {"[" + entry("x", "", R"([["a", "A"]])") + "]", "invalid length 2, expected a tuple of size 3"},
      {"[" + entry("x", R"("id": "y", )") + "]", "duplicate field `id`"},
      {R"([["x", "D", "F", "S", "1"]])", "invalid length 5, expected struct IndexModel with 6 elements"},
      {"[" + entry("x", "", R"([["a", 5, "procedure"]])") + "]", "invalid type: integer `5`, expected a string"},
      {R"([5])", "invalid type: integer `5`, expected struct IndexModel"},
  };
  for (const auto& [text, fault] : cases) EXPECT_EQ(fault_of(text), fault) << text;
  // Text after the document yields a fault carrying a line and column.
  EXPECT_NE(fault_of("[" + entry("x") + "] x").find(" at line 1 column "), std::string::npos);
}

}  // namespace
}  // namespace qv::desk
