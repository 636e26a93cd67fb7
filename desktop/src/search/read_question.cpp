/*
 * Turns a typed question into a Reading of one capability or a NotRead with the closest
 * capabilities. read_question trims the question, asks the engine over the model's pack and passes
 * the JSON answer to reading_from_answer, which branches on whether the answer names a string
 * capability. build_reading gathers inputs, target, outcome, needs and deduplicated alternatives,
 * and scores the read capability with a separate engine search. build_not_read takes the answer's
 * alternatives or falls back to search_capabilities, and both hit lists are cut to six.
 */
#include "search/read_question.hpp"

#include <cstdlib>

#include "engine/outcome_code.hpp"
#include "json/json.hpp"
#include "lib/engine_ask.hpp"
#include "lib/engine_search.hpp"
#include "model/model.hpp"
#include "search/search_capabilities.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::desk {

namespace {

// The model id given to every hit built here; with the capability it keeps the read capability out
// of its own alternatives.
constexpr std::string_view kModel = "actuarial_science";
constexpr std::size_t kMostHits = 6;

std::string text_of(const JsonValue* obj, std::string_view key) {
  if (!obj) return {};
  const JsonValue* v = obj->find(key);
  return v && v->is_string() ? v->as_string() : std::string();
}

// How strongly the read capability matches the question's words.
float reading_score(std::string_view question, std::string_view capability) {
  // Runs its own engine search limited to 20 results, outside the search cache and its counter; a
  // capability not among those 20, an unparsable reply or a non-number score gives 0.
  auto parsed = json_parse(engine_search(act::model_accessor().pack, question, 20));
  const auto* array = std::get_if<JsonValue>(&parsed);
  if (!array || !array->is_array()) return 0.0f;
  for (const auto& e : array->as_array()) {
    const JsonValue* key = e.find("key");
    if (!key || !key->is_string() || key->as_string() != capability) continue;
    const JsonValue* s = e.find("score");
    if (!s || !s->is_number()) return 0.0f;
    return static_cast<float>(s->as_double().value_or(0.0));
  }
  return 0.0f;
}

bool is_scalar(const JsonValue& v) { return !v.is_array() && !v.is_object(); }

// Value and unit start empty, so a null input stays blank and only strings get a unit. A flat
// array is joined with ", " with strings unquoted, so ["a", 1, true] gives "a, 1, true"; an empty
// array gives an empty value, and an array holding an array or object is written whole as JSON.
ReadInput read_input(const std::string& name, const JsonValue& v) {
  ReadInput in{name, {}, {}};
  switch (v.type()) {
    case JsonType::Null: break;
    case JsonType::Bool: in.value = v.as_bool() ? "true" : "false"; break;
    case JsonType::Number: in.value = v.number_text(); break;
    case JsonType::Object: in.value = json_write(v); break;
    case JsonType::String: {
      auto [value, unit] = split_number_unit(v.as_string());
      in.value = std::move(value);
      in.unit = std::move(unit);
      break;
    }
    case JsonType::Array: {
      bool flat = true;
      for (const auto& e : v.as_array()) flat = flat && is_scalar(e);
      if (!flat) {
        in.value = json_write(v);
        break;
      }
      for (std::size_t k = 0; k < v.as_array().size(); ++k) {
        const auto& e = v.as_array()[k];
        if (k > 0) in.value += ", ";
        in.value += e.is_string() ? e.as_string() : json_write(e);
      }
      break;
    }
  }
  return in;
}

// One zero-score hit per element with a string "capability", others skipped; the catalogue may
// replace the answer's name.
std::vector<SearchHit> alternative_hits(const JsonValue& answer) {
  std::vector<SearchHit> hits;
  const JsonValue* alts = answer.find("alternatives");
  if (!alts || !alts->is_array()) return hits;
  for (const auto& e : alts->as_array()) {
    const JsonValue* cap = e.find("capability");
    if (!cap || !cap->is_string()) continue;
    hits.push_back(catalogue_hit(kModel, cap->as_string(), text_of(&e, "name"), "", 0.0f));
  }
  return hits;
}

Reading build_reading(std::string_view question, const JsonValue& answer, const std::string& capability) {
  Reading r;
  const float score = reading_score(question, capability);
  const JsonValue* request = answer.find("request");
  const JsonValue* inputs = request ? request->find("inputs") : nullptr;
  // Falls back to the answer's top-level inputs when request.inputs is not an object.
  if (!inputs || !inputs->is_object()) inputs = answer.find("inputs");
  if (inputs && inputs->is_object()) {
    for (const auto& [name, value] : inputs->as_object()) r.inputs.push_back(read_input(name, value));
  }
  if (const JsonValue* t = request ? request->find("target") : nullptr; t && t->is_string()) r.target = t->as_string();
  // Drops the read capability and any repeated model and capability, keeping first-seen order; the
  // cut to six comes after, so up to six distinct alternatives remain.
  for (auto& hit : alternative_hits(answer)) {
    if (*hit.model == kModel && hit.capability == capability) continue;
    bool listed = false;
    for (const auto& h : r.alternatives) listed = listed || (*h.model == *hit.model && h.capability == hit.capability);
    if (!listed) r.alternatives.push_back(std::move(hit));
  }
  if (r.alternatives.size() > kMostHits) r.alternatives.resize(kMostHits);
  r.outcome = OutcomeCode::read(text_of(&answer, "outcome"));
  const JsonValue* solved = answer.find("answer");
  // An Ambiguous outcome never counts as answered, nor does a missing or null answer.
  r.answered = r.outcome != Outcome::Ambiguous && solved && !solved->is_null();
  r.hit = catalogue_hit(kModel, capability, text_of(&answer, "name"), "", score);
  r.message = text_of(&answer, "message");
  if (const JsonValue* needs = answer.find("needs"); needs && needs->is_array()) {
    for (const auto& n : needs->as_array()) {
      if (n.is_string()) r.needs.push_back(n.as_string());
    }
  }
  return r;
}

// The answer's message is kept only for an Ambiguous outcome; otherwise, or when it is empty, the
// fixed hint is used. With no alternatives the hits come from search_capabilities, already sorted
// and cut.
NotRead build_not_read(std::string_view question, const JsonValue& answer) {
  NotRead n;
  n.hits = alternative_hits(answer);
  if (OutcomeCode::read(text_of(&answer, "outcome")) == Outcome::Ambiguous) n.message = text_of(&answer, "message");
  if (n.hits.empty()) n.hits = search_capabilities(question, kMostHits);
  if (n.hits.size() > kMostHits) n.hits.resize(kMostHits);
  if (n.message.empty()) {
    n.message = "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
  }
  return n;
}

}  // namespace

// Takes an optional sign, digits and dots, and an exponent only when it has a digit. It splits
// only when a digit was seen and white space follows the number: "-2.5e3 kg" gives "-2.5e3" and
// "kg", while "12USD" and "1000" stay whole.
std::pair<std::string, std::string> split_number_unit(std::string_view text) {
  const std::string_view s = trim_white_space(text);
  std::size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  const std::size_t mantissa_start = i;
  bool digit = false;
  while (i < s.size() && (is_ascii_digit(s[i]) || s[i] == '.')) digit = digit || is_ascii_digit(s[i]), ++i;
  std::size_t end = i;
  if (i > mantissa_start && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t digits_start = j;
    while (j < s.size() && is_ascii_digit(s[j])) ++j;
    if (j > digits_start) {
      end = j;
      digit = true;
    }
  }
  if (digit && end < s.size()) {
    std::size_t after = end;
    if (is_white_space(utf8_next(s, after))) {
      const std::string_view rest = trim_white_space(s.substr(end));
      if (!rest.empty()) return {std::string(s.substr(0, end)), std::string(rest)};
    }
  }
  return {std::string(s), std::string()};
}

// A blank question returns at once without asking the engine.
std::variant<Reading, NotRead> read_question(std::string_view question) {
  const std::string_view q = trim_white_space(question);
  if (q.empty()) return NotRead{"Type a question, e.g. one of the worked examples.", {}};
  const Pack& pack = act::model_accessor().pack;
  return reading_from_answer(q, engine_ask(pack, q));
}

std::variant<Reading, NotRead> reading_from_answer(std::string_view question, const JsonValue& answer) {
  const JsonValue* capability = answer.find("capability");
  if (capability && capability->is_string()) return build_reading(question, answer, capability->as_string());
  return build_not_read(question, answer);
}

}  // namespace qv::desk
