// Every documented question of the reserve, two-life and decrement
// procedures that reads to its inputs, and every variant of it, solved with
// those inputs: each is answered, except the variants whose changed value the
// procedure refuses, each with the refusal it is documented to get.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

// A variant whose question holds `fragment` is refused with `message`.
struct Refusal {
  const char* fragment;
  const char* message;
};
constexpr const char* kElement = "every death probability q must lie between 0 and 1";
constexpr const char* kCover = "the table must cover the whole term (at least n death probabilities)";
const Refusal kRefusals[] = {
    {", 2]", kElement},  // a death probability of 2, in any table
    {"Term insurance reserve: q = [0.01, 0.02, 0.04, 0.08], i = 0.05, n = 5", kCover},
    {"n = 6", kCover},
    {"A = 0.1003", "A must lie below 0.1"},
    {"A = 0.10096", "A must lie below 0.1"},
    {"B = 0.1000", "B must lie between 0 and 0.1"},
    {"c = 1.6399", "c must lie between 1 and 1.5"},
    {"c = 1.593", "c must lie between 1 and 1.5"},
};

JsonValue reserves_document() {
  std::ifstream in(std::string(ACT_DATA_DIR) + "/reserves.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = json_parse(text);
  if (auto* error = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << error->message;
    return JsonValue::null();
  }
  return std::get<JsonValue>(std::move(parsed));
}

// The name of the procedure `key` of the document, which begins its refusals.
std::string procedure_name(const JsonValue& doc, const std::string& key) {
  for (const JsonValue& record : doc.find("procedures")->as_array()) {
    if (record.find("key")->as_string() == key) return record.find("name")->as_string();
  }
  return "";
}

void expect_documented_outcome(const std::string& key, const std::string& name, const JsonValue& question) {
  const std::string q = question.find("q")->as_string();
  const Refusal* refusal = nullptr;
  for (const Refusal& r : kRefusals) {
    if (q.find(r.fragment) != std::string::npos) refusal = &r;
  }
  JsonObject request;
  request.emplace_back("key", JsonValue::string(key));
  request.emplace_back("inputs", *question.find("inputs"));
  const SolveArguments args = request_to_arguments(JsonValue::object(std::move(request)));
  const Answer a = engine_solve(model_accessor().pack, args.key, args.inputs, args.target);
  if (refusal == nullptr) {
    EXPECT_EQ(a.outcome, Outcome::Solved) << q << ": " << a.message;
  } else {
    EXPECT_EQ(a.outcome, Outcome::InvalidInput) << q;
    EXPECT_EQ(a.message, name + ": " + refusal->message + ".") << q;
  }
}

TEST(ReservesFormsTest, DocumentedQuestionsAndTheirVariantsSolve) {
  const JsonValue doc = reserves_document();
  ASSERT_TRUE(doc.is_object());
  int solved_forms = 0;
  for (const JsonValue& form : doc.find("forms")->as_array()) {
    if (form.find("outcome")->as_string() != "SOLVED") continue;
    ++solved_forms;
    const std::string key = form.find("key")->as_string();
    const std::string name = procedure_name(doc, key);
    expect_documented_outcome(key, name, form);
    for (const JsonValue& check : form.find("checks")->as_array()) expect_documented_outcome(key, name, check);
  }
  EXPECT_GT(solved_forms, 0);
}

}  // namespace
}  // namespace qv::act
