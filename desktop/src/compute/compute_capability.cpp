/*
 * Turns a capability form into an engine request, and the engine's JSON answer into a
 * ComputeResult. build_request sends each field except the target, when its value is not empty, as
 * text with its unit. It also keeps typed copies of those values for the explanation.
 * compute_capability times engine_compute on that text. shape_result parses the answer, and shape
 * fills in the outcome, message, rows, equation line, assumptions and explanation; the explanation
 * template comes from the entry's held manifest.
 */
#include "compute/compute_capability.hpp"

#include <chrono>
#include <cmath>
#include <string>

#include "data/manifest.hpp"
#include "data/percent_input.hpp"
#include "explain/fill_explanation.hpp"
#include "lib/engine_compute.hpp"
#include "num/decimal_double.hpp"
#include "text/ascii_case.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::desk {

namespace {

// A sign and digits only: the integer's text without leading zeros.
std::optional<JsonValue> integer_value(std::string_view t) {
  // Strips one sign and any leading zeros, e.g. "+0042" gives "42", "-007" gives "-7" and "000"
  // gives "0". A bare sign or any non-digit gives nothing.
  std::string_view digits = t;
  bool minus = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    minus = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!is_ascii_digit(c)) return std::nullopt;
  }
  auto first = digits.find_first_not_of('0');
  std::string text = minus ? "-" : "";
  text += first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
  return JsonValue::number_text(std::move(text));
}

std::optional<JsonValue> decimal_value(std::string_view t) {
  const std::optional<double> d = read_decimal_double(t);
  // A non-finite result, such as an overflow to infinity, is rejected, so the caller falls back to
  // a string.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return JsonValue::number(*d);
}

std::string raw_text(const JsonValue& v) {
  // Numbers keep their original text for the raw value, so no digits are lost to formatting.
  if (v.is_number()) return v.number_text();
  if (v.is_string()) return v.as_string();
  return json_write(v);
}

std::string shown_text(const JsonValue& v) {
  if (v.is_null()) return "none";
  if (v.is_bool()) return v.as_bool() ? "true" : "false";
  if (auto t = value_to_text(v)) return *t;
  return json_write(v);
}

const std::string* text_member(const JsonValue& v, std::string_view key) {
  const JsonValue* m = v.find(key);
  return m && m->is_string() ? &m->as_string() : nullptr;
}

struct AnswerRow {
  std::string name;
  JsonValue value;
  std::string unit;
};

// A non-empty "values" array of [name, value, unit] entries takes precedence; short or malformed
// entries still give a row, with the missing parts empty. Otherwise a single "value" makes one
// row, named by "target", then the form's target, then "value". A missing or null value gives no
// rows.
std::vector<AnswerRow> answer_rows(const JsonValue& answer, const CapabilityForm& form) {
  std::vector<AnswerRow> rows;
  const JsonValue* values = answer.find("values");
  if (values && values->is_array() && !values->as_array().empty()) {
    for (const auto& e : values->as_array()) {
      AnswerRow row;
      if (e.is_array()) {
        const auto& a = e.as_array();
        if (!a.empty() && a[0].is_string()) row.name = a[0].as_string();
        if (a.size() > 1) row.value = a[1];
        if (a.size() > 2 && a[2].is_string()) row.unit = a[2].as_string();
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }
  const JsonValue* value = answer.find("value");
  if (!value || value->is_null()) return rows;
  AnswerRow row;
  if (const auto* t = text_member(answer, "target")) {
    row.name = *t;
  } else {
    row.name = form.target ? *form.target : std::string("value");
  }
  row.value = *value;
  if (const auto* u = text_member(answer, "unit")) row.unit = *u;
  rows.push_back(std::move(row));
  return rows;
}

// Prefers the label of a form field with that name, then the meaning of a manifest output with
// that symbol; empty when neither matches.
std::string row_label(const std::string& name, const CapabilityForm& form, const CapData* cap) {
  for (const auto& f : form.fields) {
    if (f.name == name) return f.label;
  }
  if (cap) {
    for (const auto& o : cap->outputs) {
      if (o.symbol == name) return o.meaning;
    }
  }
  return {};
}

std::optional<std::string> explanation(const Explain* ex, const std::vector<AnswerRow>& rows,
                                       const JsonValue& inputs) {
  if (!ex) return std::nullopt;
  JsonObject outputs;
  for (const auto& r : rows) {
    outputs.emplace_back(r.name, JsonValue::object({{"value", r.value}, {"unit", JsonValue::string(r.unit)}}));
  }
  JsonValue values = JsonValue::object({{"inputs", inputs}, {"outputs", JsonValue::object(std::move(outputs))}});
  // The standard template is tried before the short one. The first that fills wins; absent or
  // empty templates are skipped.
  for (const auto* templ : {&ex->standard, &ex->short_}) {
    if (!*templ || (*templ)->empty()) continue;
    if (auto filled = fill_explanation(**templ, values)) return filled;
  }
  return std::nullopt;
}

void shape(ComputeResult& r, const JsonValue& answer, const act::ModelEntry& entry, const CapabilityForm& form,
           const JsonValue& explain_inputs) {
  const auto* outcome = text_member(answer, "outcome");
  // An answer without a string outcome, including unparsable answer text, reads as InternalError.
  r.outcome = outcome ? OutcomeCode::read(*outcome) : Outcome::InternalError;
  if (const auto* m = text_member(answer, "message")) r.message = *m;
  const Manifest* manifest = held_manifest(entry.id);
  const CapData* cap = manifest ? find_cap(*manifest, form.key) : nullptr;
  if (!r.solved()) return;
  auto rows = answer_rows(answer, form);
  for (const auto& row : rows) {
    r.rows.push_back({row.name, row_label(row.name, form, cap), shown_text(row.value), raw_text(row.value),
                      row.unit == "1" ? std::string() : row.unit});
  }
  const auto* name = text_member(answer, "name");
  const auto* equation = text_member(answer, "equation");
  std::string n = name ? *name : std::string();
  std::string e = equation ? *equation : std::string();
  // A name "Present value" with equation "PV = C v^n" gives "Present value: PV = C v^n". When the
  // equation is empty or equals the name, the line is just the name.
  r.equation_line = !e.empty() && e != n ? n + ": " + e : n;
  if (const JsonValue* a = answer.find("assumptions"); a && a->is_array()) {
    for (const auto& t : a->as_array()) {
      if (t.is_string()) r.assumptions.push_back(t.as_string());
    }
  }
  if (manifest) r.explanation = explanation(find_explain(*manifest, form.key), rows, explain_inputs);
}

}  // namespace

JsonValue typed_value(InputType kind, std::string_view text) {
  // Only Boolean fields become booleans, matched without regard to ASCII case, e.g. "TRUE".
  if (kind == InputType::Boolean && (equals_ascii_folded(text, "true") || equals_ascii_folded(text, "false"))) {
    return JsonValue::boolean(equals_ascii_folded(text, "true"));
  }
  // Integer is tried before decimal, so "12" keeps its exact text; "1.5" becomes a double;
  // anything else stays a string.
  if (auto i = integer_value(text)) return *i;
  if (auto d = decimal_value(text)) return *d;
  return JsonValue::string(std::string(text));
}

ComputeRequest build_request(const CapabilityForm& form) {
  JsonValue inputs = JsonValue::object();
  JsonValue explain_inputs = JsonValue::object();
  for (const auto& f : form.fields) {
    // The target is what the engine solves for, so its field is never sent as an input.
    if (form.target && f.name == *form.target) continue;
    const std::string value = sent_value(f, trim_white_space(f.value));
    // Fields whose value is empty after sent_value are left out of both inputs and explain_inputs.
    if (value.empty()) continue;
    // An empty or "1" unit appends nothing; otherwise the trimmed unit text follows after a space,
    // e.g. "100" and "EUR" give "100 EUR".
    std::string unit = f.unit.empty() || f.unit == "1" ? std::string() : std::string(trim_white_space(f.unit_text));
    std::string text = unit.empty() ? value : value + " " + unit;
    inputs.set(f.name, JsonValue::string(std::move(text)));
    explain_inputs.set(f.name, JsonValue::object({{"value", typed_value(f.kind, value)},
                                                  {"unit", JsonValue::string(unit)}}));
  }
  JsonValue request = JsonValue::object({{"key", JsonValue::string(form.key)},
                                         {"inputs", std::move(inputs)},
                                         {"target", form.target ? JsonValue::string(*form.target) : JsonValue()}});
  return {json_write(request), std::move(explain_inputs)};
}

ComputeResult shape_result(std::string_view answer_text, const act::ModelEntry& entry, const CapabilityForm& form,
                           const ComputeRequest& request) {
  ComputeResult r;
  r.request = request.text;
  auto parsed = json_parse(answer_text);
  JsonValue answer = std::holds_alternative<JsonValue>(parsed) ? std::get<JsonValue>(std::move(parsed)) : JsonValue();
  shape(r, answer, entry, form, request.explain_inputs);
  return r;
}

ComputeResult compute_capability(const act::ModelEntry& entry, const CapabilityForm& form) {
  const act::Model& model = entry.accessor();
  const ComputeRequest request = build_request(form);
  const auto start = std::chrono::steady_clock::now();
  const std::string answer_text = engine_compute(model.pack, request.text);
  const auto stop = std::chrono::steady_clock::now();
  ComputeResult r = shape_result(answer_text, entry, form, request);
  // A stop reading before the start is clamped to 0 ms.
  r.elapsed_ms = stop < start ? 0.0 : std::chrono::duration<double, std::milli>(stop - start).count();
  return r;
}

}  // namespace qv::desk
