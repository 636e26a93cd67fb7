// The "text", "boolean" and "choice" rules.
#include <algorithm>

#include "coerce/coerce_rules.hpp"
#include "coerce/input_value_text.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// Trimmed and lower-cased, as the word rules compare.
std::string folded_text(const InputValue& value) {
  return to_lower_full(trim_white_space(input_value_text(value)));
}

}  // namespace

// A Text value has its length bounds checked in UTF-8 code points, so "é" counts as one entry; a
// JSON string is taken as it is, without that check.
CoerceResult coerce_text(const InputSpec& spec, const InputValue& value) {
  if (value.is_text()) {
    if (auto refusal = check_length(spec, utf8_length(value.as_text()))) return *refusal;
    return CoercedValue::text(value.as_text());
  }
  if (value.is_json() && value.as_json().is_string()) return CoercedValue::text(value.as_json().as_string());
  return refuse(spec, "expected text, got " + input_value_display(value));
}

CoerceResult coerce_boolean(const InputSpec& spec, const InputValue& value) {
  // A JSON boolean is taken directly. Any other value is matched by its folded text, so Int 1
  // gives "1" and reads as true, while Float 1.0 gives "1.0" and is refused.
  if (value.is_json() && value.as_json().is_bool()) return CoercedValue::boolean(value.as_json().as_bool());
  const std::string word = folded_text(value);
  if (word == "true" || word == "yes" || word == "1") return CoercedValue::boolean(true);
  if (word == "false" || word == "no" || word == "0") return CoercedValue::boolean(false);
  return refuse(spec, "expected true or false, got " + input_value_display(value));
}

CoerceResult coerce_choice(const InputSpec& spec, const InputValue& value) {
  const std::string word = folded_text(value);
  // Both sides are lower-cased, but the result keeps the choice as declared. If two choices fold
  // to the same text, the first one wins.
  auto match = std::ranges::find_if(spec.choices, [&](const std::string& c) { return to_lower_full(c) == word; });
  if (match != spec.choices.end()) return CoercedValue::text(*match);
  // The refusal lists the choices in declared order, such as "size: one of Small, Large; got
  // 'tiny'".
  std::string choices;
  for (std::size_t i = 0; i < spec.choices.size(); ++i) {
    if (i) choices += ", ";
    choices += spec.choices[i];
  }
  return refuse(spec, "one of " + choices + "; got " + input_value_display(value));
}

}  // namespace qv
