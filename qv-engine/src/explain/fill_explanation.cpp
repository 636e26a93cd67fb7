/*
 * Fills an explanation template from a values object whose "inputs" and "outputs" maps hold
 * entries with "value" and "unit". fill_explanation scans for '{' and lets parse_placeholder
 * recognise {kind:name}. It then finds the entry in the map the kind selects, and value_to_text
 * renders its value. A brace that opens no placeholder stays as text. A placeholder that cannot be
 * filled is dropped and the scan goes on, but the result is then nothing.
 */
#include "explain/fill_explanation.hpp"

#include <cmath>

#include "num/decimal_double.hpp"
#include "num/number_print.hpp"
#include "text/ascii_digit.hpp"

namespace qv {

namespace {

bool name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool name_char(char c) { return name_start(c) || is_ascii_digit(c); }

const JsonValue* member_object(const JsonValue& values, std::string_view key) {
  const JsonValue* v = values.find(key);
  return v && v->is_object() ? v : nullptr;
}

const JsonValue* entry_of(const JsonValue* map, const std::string& name) { return map ? map->find(name) : nullptr; }

std::string unit_text(const JsonValue& entry) {
  const JsonValue* unit = entry.find("unit");
  std::string text;
  if (unit && unit->is_string()) {
    text = unit->as_string();
  } else if (unit && !unit->is_null()) {
    text = json_write(*unit);
  }
  // A non-string unit is written as JSON. A unit of "1" counts as none, so no " 1" follows a
  // value.
  return text == "1" ? std::string() : text;
}

std::string six_digits(double x) { return format_significant(x, 6); }

}  // namespace

// s starts just after the '{'. The length counts kind, colon, name and '}': for "in:mass}" it is
// 2+4+2=8, and the caller skips 1+8 bytes from the brace.
std::optional<Placeholder> parse_placeholder(std::string_view s) {
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = s.substr(0, colon);
  if (kind != "in" && kind != "out" && kind != "val" && kind != "unit") return std::nullopt;
  const std::size_t close = s.find('}', colon);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view name = s.substr(colon + 1, close - colon - 1);
  // The name must be a non-empty ASCII identifier, so text like "{in: x}" stays literal.
  if (name.empty() || !name_start(name.front())) return std::nullopt;
  for (char c : name)
    if (!name_char(c)) return std::nullopt;
  return Placeholder{std::string(kind), std::string(name), kind.size() + name.size() + 2};
}

std::optional<double> number_to_f64(const JsonValue& v) {
  if (!v.is_number()) return std::nullopt;
  return read_decimal_double(v.number_text());
}

std::optional<std::string> value_to_text(const JsonValue& v) {
  switch (v.type()) {
    case JsonType::Null: return std::nullopt;
    case JsonType::Bool: return std::string(v.as_bool() ? "yes" : "no");
    case JsonType::Number: {
      const std::string& text = v.number_text();
      // Integer texts are shown as written, with "-0" as "0". Other numbers print to six
      // significant digits, and NaN when they do not read.
      if (text.find_first_of(".eE") == std::string::npos) return text == "-0" ? std::string("0") : text;
      return six_digits(number_to_f64(v).value_or(NAN));
    }
    case JsonType::String: return v.as_string();
    case JsonType::Array: {
      std::string out = "[";
      bool first = true;
      for (const JsonValue& item : v.as_array()) {
        const std::optional<std::string> t = value_to_text(item);
        if (!t) return std::nullopt;
        out += (first ? "" : ", ") + *t;
        first = false;
      }
      return out + "]";
    }
    case JsonType::Object: {
      const JsonObject& members = v.as_object();
      // An object of exactly re and im is shown as a complex number. The sign comes from im,
      // negative zero included, so im -0.0 prints with " - ".
      if (members.size() == 2 && v.find("re") && v.find("im")) {
        const std::optional<double> re = number_to_f64(*v.find("re"));
        const std::optional<double> im = number_to_f64(*v.find("im"));
        if (!re || !im) return std::nullopt;
        const bool negative = *im < 0 || (*im == 0 && std::signbit(*im));
        return six_digits(*re) + (negative ? " - " : " + ") + six_digits(std::fabs(*im)) + "i";
      }
      std::string out = "{";
      bool first = true;
      for (const auto& [key, value] : members) {
        const std::optional<std::string> t = value_to_text(value);
        if (!t) return std::nullopt;
        out += (first ? "" : ", ") + key + ": " + *t;
        first = false;
      }
      return out + "}";
    }
  }
  return std::nullopt;
}

std::optional<std::string> fill_explanation(std::string_view templ, const JsonValue& values) {
  const JsonValue* inputs = member_object(values, "inputs");
  const JsonValue* outputs = member_object(values, "outputs");
  std::string out;
  out.reserve(templ.size() + 32);
  bool complete = true;
  std::size_t pos = 0;
  while (pos < templ.size()) {
    const std::size_t brace = templ.find('{', pos);
    if (brace == std::string_view::npos) {
      out += templ.substr(pos);
      break;
    }
    out += templ.substr(pos, brace - pos);
    const std::optional<Placeholder> p = parse_placeholder(templ.substr(brace + 1));
    if (!p) {
      out += '{';
      pos = brace + 1;
      continue;
    }
    pos = brace + 1 + p->length;
    const JsonValue* entry = nullptr;
    if (p->kind == "in") {
      entry = entry_of(inputs, p->name);
    } else if (p->kind == "out") {
      entry = entry_of(outputs, p->name);
    } else {
      // A val placeholder prefers an output of the name and falls back to an input.
      entry = entry_of(outputs, p->name);
      if (!entry) entry = entry_of(inputs, p->name);
    }
    // Nothing is written for this placeholder, and pos already points past it, so the rest of the
    // template is still scanned.
    if (!entry || !entry->is_object()) {
      complete = false;
      continue;
    }
    const std::string unit = unit_text(*entry);
    if (p->kind == "unit") {
      if (unit.empty()) complete = false;
      out += unit;
      continue;
    }
    const JsonValue* value = entry->find("value");
    const std::optional<std::string> text = value ? value_to_text(*value) : std::nullopt;
    if (!text) {
      complete = false;
      continue;
    }
    out += *text;
    // Value 3 with unit "m" gives "3 m". A unitless value is written alone.
    if (!unit.empty()) out += " " + unit;
  }
  // Any placeholder left unfilled gives nothing, never a partly filled text.
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace qv
