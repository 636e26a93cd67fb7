/*
 * Builds the JSON object that the ask entry returns for one reading of a question, and the error
 * object for a question with no reading. build_ask_answer looks up the capability's display name
 * and kind, echoes the read inputs and target, and adds a "request" object laid out like a compute
 * request. An incomplete reading stops there, with a needs-input outcome and the reasons it is
 * incomplete. A complete reading is solved through engine_solve, and its answer is nested as the
 * compute entry writes it. alternatives_json, outcome_json and remove_member let callers reshape
 * such an object into an ambiguous answer.
 */
#include "ask/ask_answer.hpp"

#include <algorithm>
#include <optional>
#include <variant>

#include "ask/find_capability.hpp"
#include "text/join_texts.hpp"
#include "ask/values_agree.hpp"
#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/error_answers.hpp"

namespace qv::ask {

namespace {

// Why an incomplete reading is incomplete, in the order the user reads it.
std::vector<std::string> reading_notes(const Candidate& c) {
  // Missing inputs come first, then the count of values that found no slot, then the candidate's
  // own doubts; the message later joins them with "; ".
  std::vector<std::string> notes;
  if (!c.needs.empty()) notes.push_back("it needs: " + join_texts(c.needs, ", "));
  if (c.unread != 0) notes.push_back(std::to_string(c.unread) + " stated value(s) could not be placed");
  notes.insert(notes.end(), c.doubts.begin(), c.doubts.end());
  return notes;
}

JsonValue string_array(const std::vector<std::string>& texts) {
  JsonArray items;
  for (const std::string& t : texts) items.push_back(JsonValue::string(t));
  return JsonValue::array(std::move(items));
}

// The answer as the compute entry writes it, read back as a JSON value, so
// that one writer lays out the answer for both entries; the value keeps each
// number's text as written. Nothing when the text does not read back: an
// output value nested deeper than the reader takes.
std::optional<JsonValue> written_answer(const Answer& answer) {
  std::string text;
  write_answer_json(text, answer);
  auto parsed = json_parse(text);
  // A parse error means the written text was refused, and the caller then falls back to the
  // internal error answer.
  if (auto* value = std::get_if<JsonValue>(&parsed)) return std::move(*value);
  return std::nullopt;
}

}  // namespace

// Relations are searched before procedures, so a key that both lists hold is named and kinded as a
// formula.
CapabilityNameKind capability_name_kind(const Pack& model, std::string_view key) {
  if (const Relation* r = find_capability(model.relations, key)) return {r->name, CapabilityKind::Formula};
  if (const Procedure* p = find_capability(model.procedures, key)) return {p->name, CapabilityKind::Procedure};
  // An unknown key gives an empty name and no kind, which build_ask_answer writes as an empty
  // "kind" string.
  return {};
}

JsonArray alternatives_json(const Pack& model, const std::vector<std::string>& keys) {
  JsonArray out;
  for (const std::string& key : keys)
    out.push_back(JsonValue::object({{"capability", JsonValue::string(key)},
                                     {"name", JsonValue::string(capability_name_kind(model, key).name)}}));
  return out;
}

JsonValue outcome_json(const OutcomeCode& outcome) { return JsonValue::string(std::string(outcome.text())); }

JsonValue ask_error_object(const OutcomeCode& outcome, std::string message) {
  return JsonValue::object({{"outcome", outcome_json(outcome)},
                            {"capability", JsonValue::null()},
                            {"inputs", JsonValue::object()},
                            {"target", JsonValue::null()},
                            {"message", JsonValue::string(std::move(message))}});
}

void remove_member(JsonValue& object, std::string_view key) {
  if (!object.is_object()) return;
  JsonObject& members = object.as_object();
  // The erase-remove pass drops every member with that key, not only the first, and keeps the rest
  // in their order.
  members.erase(std::remove_if(members.begin(), members.end(), [key](const JsonMember& m) { return m.first == key; }),
                members.end());
}

JsonValue build_ask_answer(const Pack& model, const Candidate& c, std::string_view reading, JsonArray alternatives) {
  // With no kind, formula is false, so an unknown key is handled like a procedure and gets no
  // target passed on.
  const auto [name, kind] = capability_name_kind(model, c.key);
  const bool formula = kind == CapabilityKind::Formula;
  JsonValue inputs = JsonValue::object();
  for (const NamedInput& in : c.inputs) inputs.set(in.name, input_value_to_json(in.value));
  const JsonValue target = c.target ? JsonValue::string(*c.target) : JsonValue::null();
  // The request's target is null unless the capability is a formula, which matches the target that
  // engine_solve is given below; the top-level "target" always echoes the reading.
  JsonValue request = JsonValue::object({{"key", JsonValue::string(c.key)},
                                         {"inputs", inputs},
                                         {"target", formula ? target : JsonValue::null()}});
  JsonObject out = {{"capability", JsonValue::string(c.key)},
                    {"name", JsonValue::string(name)},
                    {"kind", JsonValue::string(kind ? std::string(capability_kind_name(*kind)) : std::string())},
                    {"inputs", std::move(inputs)},
                    {"target", target},
                    {"request", std::move(request)},
                    {"reading", JsonValue::string(std::string(reading))}};
  if (!alternatives.empty()) out.emplace_back("alternatives", JsonValue::array(std::move(alternatives)));
  // An incomplete reading is never solved: the object gets outcome NeedsInput, the "needs" list
  // and a message, but no "answer" member.
  if (!c.complete()) {
    out.emplace_back("outcome", outcome_json(Outcome::NeedsInput));
    out.emplace_back("needs", string_array(c.needs));
    out.emplace_back("message", JsonValue::string("This looks like " + name +
                                                  ", but the question could not be read completely (" +
                                                  join_texts(reading_notes(c), "; ") +
                                                  "). Check the inputs and solve it from the form."));
    return JsonValue::object(std::move(out));
  }
  // A procedure is solved without a target even when the reading found one.
  Answer answer = engine_solve(model, c.key, c.inputs, formula ? c.target : std::nullopt);
  std::optional<JsonValue> nested = written_answer(answer);
  if (!nested) {
    // An answer the engine cannot read back is its own defect; the internal
    // error's answer has short ASCII texts only and always reads back.
    answer = internal_error_answer();
    nested = written_answer(answer);
  }
  out.emplace_back("outcome", outcome_json(answer.outcome));
  // The outcome comes from the solver and may be an error; only a solved answer gets the
  // capability name as its message, and any other answer keeps the solver's message.
  out.emplace_back("message", JsonValue::string(answer.outcome == Outcome::Solved ? name + "." : answer.message));
  // If even the fallback answer does not read back, the answer is null.
  out.emplace_back("answer", std::move(nested).value_or(JsonValue::null()));
  return JsonValue::object(std::move(out));
}

}  // namespace qv::ask
