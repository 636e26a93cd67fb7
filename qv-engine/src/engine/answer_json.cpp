#include "engine/answer_json.hpp"

namespace qv {
namespace {

JsonValue optional_string(const std::optional<std::string>& s) {
  return s ? JsonValue::string(*s) : JsonValue::null();
}

JsonValue si_array(const SiValues& si) {
  JsonArray items;
  items.reserve(si.size());
  for (const auto& [name, value] : si)
    items.push_back(JsonValue::array({JsonValue::string(name), JsonValue::number(value)}));
  return JsonValue::array(std::move(items));
}

JsonValue values_array(const std::vector<OutputValue>& values) {
  JsonArray items;
  items.reserve(values.size());
  for (const OutputValue& v : values)
    items.push_back(JsonValue::array({JsonValue::string(v.symbol), v.value, JsonValue::string(v.unit)}));
  return JsonValue::array(std::move(items));
}

JsonValue string_array(const std::vector<std::string>& texts) {
  JsonArray items;
  items.reserve(texts.size());
  for (const std::string& t : texts) items.push_back(JsonValue::string(t));
  return JsonValue::array(std::move(items));
}

}  // namespace

JsonValue answer_to_json(const Answer& a) {
  JsonObject m;
  m.emplace_back("outcome", JsonValue::string(std::string(outcome_code(a.outcome))));
  m.emplace_back("message", JsonValue::string(a.message));
  // JsonValue::number writes a non-finite double as null.
  m.emplace_back("value", a.value ? JsonValue::number(*a.value) : JsonValue::null());
  m.emplace_back("unit", optional_string(a.unit));
  if (a.solved_for) m.emplace_back("solved_for", JsonValue::string(*a.solved_for));
  if (!a.si.empty()) m.emplace_back("si", si_array(a.si));
  if (!a.values.empty()) m.emplace_back("values", values_array(a.values));
  if (a.target) m.emplace_back("target", JsonValue::string(*a.target));
  if (!a.phrase.empty()) m.emplace_back("phrase", JsonValue::string(a.phrase));
  if (!a.assumptions.empty()) m.emplace_back("assumptions", string_array(a.assumptions));
  if (!a.name.empty()) m.emplace_back("name", JsonValue::string(a.name));
  if (!a.equation.empty()) m.emplace_back("equation", JsonValue::string(a.equation));
  return JsonValue::object(std::move(m));
}

std::string answer_json_text(const Answer& answer) { return json_write(answer_to_json(answer)); }

}  // namespace qv
