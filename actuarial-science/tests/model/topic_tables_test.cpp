// Each topic's procedure table against the topic's own model data document:
// a record has its row, with the same inputs in the same order, a row with a
// body has its record, and the topic's forms ask for its own procedures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "credibility/credibility_procedures.hpp"
#include "interest/interest_procedures.hpp"
#include "json/json.hpp"
#include "life_insurance/life_insurance_procedures.hpp"
#include "life_tables/life_tables_procedures.hpp"
#include "loss_models/loss_models_procedures.hpp"
#include "ratemaking/ratemaking_procedures.hpp"
#include "reserves/reserves_procedures.hpp"
#include "dispatch/procedure_table.hpp"

namespace qv::act {
namespace {

// Pairs the name that picks the topic's data file with a span viewing that topic's static
// procedure table, so each topic's rows are checked against its own document only.
struct Topic {
  const char* name;
  std::span<const ProcedureEntry> table;
};

// Seven topics; their table sizes are summed below and must together equal the dispatcher's table
// size, so a topic added to the dispatcher but not listed here fails the count.
const Topic kTopics[] = {
    {"interest", kInterestProcedures},       {"ratemaking", kRatemakingProcedures},
    {"life_tables", kLifeTablesProcedures},  {"life_insurance", kLifeInsuranceProcedures},
    {"reserves", kReservesProcedures},       {"loss_models", kLossModelsProcedures},
    {"credibility", kCredibilityProcedures},
};

// Reads ACT_DATA_DIR/<name>.json whole, in binary mode so the bytes reach the parser unchanged. A
// file that cannot be opened yields empty text. A parse failure is recorded and null is returned,
// which the caller's is_object assertion then stops on.
JsonValue topic_document(const Topic& topic) {
  const std::string path = std::string(ACT_DATA_DIR) + "/" + topic.name + ".json";
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = json_parse(text);
  if (auto* error = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << path << ": " << error->message;
    return JsonValue::null();
  }
  return std::get<JsonValue>(std::move(parsed));
}

// Exact key match by a linear scan of the topic's own table; nullptr when the key is not in this
// topic, even if another topic has it.
const ProcedureEntry* row_of(const Topic& topic, const std::string& key) {
  for (const ProcedureEntry& entry : topic.table) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

// Symbols in the record's document order; relies on every record having an "inputs" array whose
// entries each have a "symbol" string.
std::vector<std::string> record_inputs(const JsonValue& record) {
  std::vector<std::string> symbols;
  for (const JsonValue& input : record.find("inputs")->as_array()) symbols.push_back(input.find("symbol")->as_string());
  return symbols;
}

TEST(TopicTablesTest, EachTopicsRecordsMatchItsTable) {
  std::size_t rows = 0;
  for (const Topic& topic : kTopics) {
    SCOPED_TRACE(topic.name);
    // Counted before the document is read, so a topic whose document fails still adds its rows to
    // the total checked at the end.
    rows += topic.table.size();
    const JsonValue doc = topic_document(topic);
    ASSERT_TRUE(doc.is_object());
    std::set<std::string> recorded;
    for (const JsonValue& record : doc.find("procedures")->as_array()) {
      const std::string key = record.find("key")->as_string();
      recorded.insert(key);
      const ProcedureEntry* row = row_of(topic, key);
      ASSERT_NE(row, nullptr) << key << " has a record but no row in its topic's table";
      EXPECT_NE(row->body, nullptr) << key << " has a record but no body";
      std::vector<std::string> table;
      // Converted to strings so the vector comparison checks both the count and the order of
      // inputs against the record.
      for (std::string_view s : row->input_symbols()) table.emplace_back(s);
      EXPECT_EQ(record_inputs(record), table) << key;
    }
    // Rows without a body need no record; only a row with a body must appear in the document.
    for (const ProcedureEntry& entry : topic.table) {
      if (entry.body != nullptr) {
        EXPECT_TRUE(recorded.count(std::string(entry.key))) << entry.key << " has a body but no record";
      }
    }
    // Forms without a "key" are skipped; a keyed form must name a procedure recorded in this same
    // topic's document.
    for (const JsonValue& form : doc.find("forms")->as_array()) {
      if (const JsonValue* key = form.find("key")) {
        EXPECT_TRUE(recorded.count(key->as_string())) << key->as_string() << " is asked for by another topic";
      }
    }
  }
  // Every row of the dispatcher's table is in one topic.
  EXPECT_EQ(rows, procedure_table().size());
}

}  // namespace
}  // namespace qv::act
