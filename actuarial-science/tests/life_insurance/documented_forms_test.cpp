// The documented questions of this topic's model data, solved with the
// inputs each is documented to read to: a question documented as solved,
// and each of its variants, must solve or be refused as an input the
// procedure checks, never fail inside the engine; the question itself must
// solve.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

JsonValue topic_forms() {
  const std::string path = std::string(ACT_DATA_DIR) + "/life_insurance.json";
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = json_parse(text);
  if (auto* error = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << path << ": " << error->message;
    return JsonValue::null();
  }
  const JsonValue* forms = std::get<JsonValue>(parsed).find("forms");
  return forms != nullptr ? *forms : JsonValue::null();
}

Answer solve(const std::string& key, const JsonValue& inputs) {
  JsonValue request = JsonValue::object();
  request.set("key", JsonValue::string(key));
  request.set("inputs", inputs);
  const SolveArguments args = request_to_arguments(request);
  return engine_solve(model_accessor().pack, args.key, args.inputs, args.target);
}

TEST(LifeInsuranceFormsTest, SolvedQuestionsSolveWithTheirInputs) {
  const JsonValue forms = topic_forms();
  ASSERT_TRUE(forms.is_array());
  int solved = 0;
  for (const JsonValue& form : forms.as_array()) {
    if (form.find("outcome")->as_string() != "SOLVED") continue;
    ++solved;
    const std::string key = form.find("key")->as_string();
    const std::string question = form.find("q")->as_string();
    EXPECT_EQ(solve(key, *form.find("inputs")).outcome, Outcome::Solved) << question;
    for (const JsonValue& check : form.find("checks")->as_array()) {
      const Outcome outcome = solve(key, *check.find("inputs")).outcome;
      EXPECT_TRUE(outcome == Outcome::Solved || outcome == Outcome::InvalidInput)
          << check.find("q")->as_string() << ": " << outcome;
    }
  }
  EXPECT_GT(solved, 0) << "no solved question in the topic's forms";
}

}  // namespace
}  // namespace qv::act
