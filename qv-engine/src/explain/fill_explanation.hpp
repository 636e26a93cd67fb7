#pragma once
// Explanation templates: a text written by the model's authors with
// placeholders {in:name}, {out:name}, {val:name} and {unit:name}, filled from
// the values of one computation. A template is shown only when every
// placeholder could be filled.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace qv {

struct Placeholder {
  std::string kind;  // "in", "out", "val" or "unit"
  std::string name;
  std::size_t length = 0;  // bytes after the opening brace, closing brace included
};

// The placeholder at the start of the text after an opening brace.
std::optional<Placeholder> parse_placeholder(std::string_view after_brace);
// The text with every placeholder filled from {"inputs": {...}, "outputs":
// {...}}; nothing when any placeholder could not be filled.
std::optional<std::string> fill_explanation(std::string_view templ, const JsonValue& values);
// A value as explanations show it; nothing for null or a value holding one.
std::optional<std::string> value_to_text(const JsonValue& v);
// The double a JSON number's text reads as.
std::optional<double> number_to_f64(const JsonValue& v);

}  // namespace qv
