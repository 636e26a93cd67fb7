// The procedures solved the way a caller solves them, from the cases in
// tests/cases/<topic>.json: each request is read by the engine's own request
// path and solved by engine_solve on the shipped model, and the answer is
// compared figure by figure. An output figure is compared as the answer
// writes it, so 250.0 is not 250 and 0.0 is not -0.0.
//
// A cases file is a JSON array of cases, each an object with the members
//   "label"    what the case shows, short
//   "note"     optional: why the case is there
//   "request"  {"key": ..., "inputs": ..., optionally "target": ...}, the
//              compute request as a caller sends it
//   "outcome"  the answer's outcome, e.g. "SOLVED" or "INVALID_INPUT"
//   "values"   when SOLVED: output symbol -> figure text as documented, or
//              for a list output an array of figure texts, one per item;
//              only those stated are compared
//   "message"  otherwise: the answer's whole message
//   "source"   where the figures (or the message) come from
// The order of the outputs and the primary output come from the model data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "dispatch/procedure_table.hpp"

namespace qv::act {
namespace {

struct Figure {
  std::string symbol;
  std::string figure;
  std::optional<std::vector<std::string>> items;  // a list output's figures
  bool whole = false;  // an int output, written as a JSON integer: compared as it stands
};

struct ProcedureCase {
  std::string name;   // the test's name: file, position and label
  std::string error;  // why the case could not be read; nothing else is set then
  std::string label;
  std::string key;
  JsonValue request;
  std::string outcome;
  std::string message;
  std::vector<Figure> figures;
};

// Letters and digits of `text`, every other run of bytes as one '_'.
std::string identifier(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word) {
      out += c;
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

const std::set<std::string> kMembers = {"label", "note", "request", "outcome", "values", "message", "source"};

bool is_string_member(const JsonValue& object, const char* name) {
  const JsonValue* v = object.find(name);
  return v != nullptr && v->is_string();
}

// The case at `json`, or one whose error says what is wrong with it.
// gtest's line for a case: its label and request.
void PrintTo(const ProcedureCase& c, std::ostream* out) {
  *out << (c.error.empty() ? c.label + " " + json_write(c.request) : c.error);
}

ProcedureCase read_case(const JsonValue& json, const std::string& where) {
  ProcedureCase c;
  c.name = where;
  auto fail = [&](const std::string& why) {
    c.error = where + ": " + why;
    return c;
  };
  if (!json.is_object()) return fail("a case is an object");
  for (const auto& [member, value] : json.as_object()) {
    if (!kMembers.count(member)) return fail("unknown member \"" + member + "\"");
  }
  for (const char* name : {"label", "outcome", "source"}) {
    if (!is_string_member(json, name)) return fail(std::string("needs the text \"") + name + "\"");
  }
  c.label = json.find("label")->as_string();
  c.name += "_" + identifier(c.label);
  c.outcome = json.find("outcome")->as_string();

  const JsonValue* request = json.find("request");
  if (request == nullptr || !request->is_object() || !is_string_member(*request, "key") ||
      request->find("inputs") == nullptr) {
    return fail("needs the \"request\" {\"key\": ..., \"inputs\": ...}");
  }
  c.key = request->find("key")->as_string();
  c.request = *request;

  const JsonValue* values = json.find("values");
  const JsonValue* message = json.find("message");
  if (c.outcome == "SOLVED") {
    if (message != nullptr) return fail("a solved case states \"values\", not a \"message\"");
    if (values == nullptr || !values->is_object()) return fail("a solved case needs its \"values\"");
    for (const auto& [symbol, figure] : values->as_object()) {
      if (figure.is_array()) {
        std::vector<std::string> items;
        for (const JsonValue& item : figure.as_array()) {
          if (!item.is_string()) return fail("each figure of the list " + symbol + " is written as a text");
          items.push_back(item.as_string());
        }
        c.figures.push_back({symbol, "", std::move(items)});
        continue;
      }
      if (figure.is_number() && figure.number_text().find_first_not_of("-0123456789") == std::string::npos) {
        c.figures.push_back({symbol, figure.number_text(), std::nullopt, true});
        continue;
      }
      if (!figure.is_string()) return fail("the figure of " + symbol + " is written as a text, or an int output as an integer");
      c.figures.push_back({symbol, figure.as_string(), std::nullopt});
    }
  } else {
    if (values != nullptr) return fail("only a solved case states \"values\"");
    if (message == nullptr || !message->is_string()) return fail("an unsolved case needs its \"message\"");
    c.message = message->as_string();
  }
  return c;
}

ProcedureCase unreadable(const std::string& name, const std::string& why) {
  ProcedureCase c;
  c.name = name;
  c.error = why;
  return c;
}

// Every case of every file in the cases folder, files in name order.
std::vector<ProcedureCase> load_cases() {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(ACT_CASES_DIR, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error || files.empty()) return {unreadable("cases_folder", "no cases in " ACT_CASES_DIR)};
  std::sort(files.begin(), files.end());

  std::vector<ProcedureCase> cases;
  for (const fs::path& file : files) {
    const std::string topic = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = json_parse(text);
    if (auto* bad = std::get_if<JsonParseError>(&parsed)) {
      cases.push_back(unreadable(topic, file.string() + ": " + bad->message));
      continue;
    }
    const JsonValue& list = std::get<JsonValue>(parsed);
    if (!list.is_array()) {
      cases.push_back(unreadable(topic, file.string() + ": the cases are a JSON array"));
      continue;
    }
    std::size_t position = 0;
    for (const JsonValue& json : list.as_array()) {
      cases.push_back(read_case(json, topic + "_" + std::to_string(++position)));
    }
  }
  return cases;
}

const std::vector<ProcedureCase>& all_cases() {
  static const std::vector<ProcedureCase> cases = load_cases();
  return cases;
}

// The answer's JSON text of a number, or "(absent)".
std::string written(const std::optional<double>& d) {
  return d ? json_number_text(*d) : std::string("(absent)");
}

std::string written(const JsonValue& v) { return v.is_number() ? v.number_text() : json_write(v); }

std::string expected_text(const std::string& figure) { return json_number_text(std::strtod(figure.c_str(), nullptr)); }

const OutputValue* find_output(const Answer& a, std::string_view symbol) {
  for (const OutputValue& out : a.values)
    if (out.symbol == symbol) return &out;
  return nullptr;
}

const Procedure* find_record(const std::string& key) {
  for (const Procedure& p : model_accessor().pack.procedures) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

// Every output in the model data's order; the value is the primary output.
void expect_solved_shape(const ProcedureCase& c, const Answer& a) {
  const Procedure* record = find_record(c.key);
  ASSERT_NE(record, nullptr) << c.key << " has no record in the model data";
  std::vector<std::string> declared, listed;
  for (const OutputSpec& out : record->outputs) declared.push_back(out.symbol);
  for (const OutputValue& out : a.values) listed.push_back(out.symbol);
  EXPECT_EQ(listed, declared);
  EXPECT_EQ(a.solved_for, record->primary);
  const OutputValue* primary = find_output(a, record->primary);
  ASSERT_NE(primary, nullptr);
  // A list output is not a value of its own.
  if (primary->value.is_array()) {
    EXPECT_FALSE(a.value.has_value()) << "a list is not the answer's value";
  } else {
    EXPECT_EQ(written(a.value), written(primary->value)) << "the value is the primary output";
  }
}

// A list output item by item, each as the answer writes it.
void expect_list_figures(const JsonValue& list, const std::vector<std::string>& items, const std::string& symbol) {
  ASSERT_TRUE(list.is_array()) << symbol << " is " << json_write(list);
  ASSERT_EQ(list.as_array().size(), items.size()) << symbol << " is " << json_write(list);
  for (std::size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(written(list.as_array()[k]), expected_text(items[k])) << symbol << "[" << k << "]";
  }
}

class ProcedureCasesTest : public ::testing::TestWithParam<ProcedureCase> {};

TEST_P(ProcedureCasesTest, AnswersAsStated) {
  const ProcedureCase& c = GetParam();
  ASSERT_TRUE(c.error.empty()) << c.error;
  SCOPED_TRACE(c.label + ": " + json_write(c.request));
  const SolveArguments args = request_to_arguments(c.request);
  const Answer a = engine_solve(model_accessor().pack, args.key, args.inputs, args.target);
  EXPECT_EQ(outcome_code(a.outcome), c.outcome);
  EXPECT_EQ(a.message, c.message);
  if (c.outcome != "SOLVED") {
    EXPECT_FALSE(a.value.has_value());
    EXPECT_TRUE(a.values.empty());
    return;
  }
  expect_solved_shape(c, a);
  for (const Figure& f : c.figures) {
    const OutputValue* out = find_output(a, f.symbol);
    ASSERT_NE(out, nullptr) << f.symbol;
    if (f.items) {
      expect_list_figures(out->value, *f.items, f.symbol);
    } else {
      EXPECT_EQ(written(out->value), f.whole ? f.figure : expected_text(f.figure)) << f.symbol;
    }
    EXPECT_EQ(out->unit, "") << f.symbol;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcedureCasesTest, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<ProcedureCase>& info) { return info.param.name; });

// A body is answered for in the cases, solved at least once.
TEST(ProcedureCasesCoverageTest, EveryBuiltProcedureHasASolvedCase) {
  std::set<std::string> solved;
  for (const ProcedureCase& c : all_cases()) {
    if (c.outcome == "SOLVED") solved.insert(c.key);
  }
  for (const ProcedureEntry& entry : procedure_table()) {
    if (entry.body != nullptr) {
      EXPECT_TRUE(solved.count(std::string(entry.key))) << entry.key;
    }
  }
}

}  // namespace
}  // namespace qv::act
