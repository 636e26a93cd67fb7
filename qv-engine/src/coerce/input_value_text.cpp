/*
 * Writes input values as the runtime displays them. Text is shown by its repr, Int in decimal,
 * Float by float_repr and JSON by json_display_text, and long values are shortened by the echo
 * helpers. input_value_text is the unquoted base that the display functions and the word rules
 * build on.
 */
#include "coerce/input_value_text.hpp"

#include "coerce/json_display.hpp"
#include "num/number_print.hpp"
#include "py/repr.hpp"
#include "text/echo_text.hpp"

namespace qv {

std::string quoted_echo(std::string_view text) {
  if (!is_too_long_to_echo(text)) return py_repr_str(text);
  std::string quoted = py_repr_str(echo_start(text));
  // Inserting at size() - 1 puts the ellipsis before the closing quote, so 'abcd' becomes
  // 'abcd...'.
  quoted.insert(quoted.size() - 1, kEchoEllipsis);  // inside the closing quote
  return quoted;
}

std::string input_value_display(const InputValue& v) {
  if (v.is_text()) return quoted_echo(v.as_text());
  return shorten_echo(input_value_text(v));
}

std::string input_value_text(const InputValue& v) {
  switch (v.tag()) {
    case InputValue::Tag::Text: return v.as_text();
    case InputValue::Tag::Int: return std::to_string(v.as_int());
    case InputValue::Tag::Float: return float_repr(v.as_float());
    case InputValue::Tag::Json: break;
  }
  return json_display_text(v.as_json());
}

std::string input_list_display(const std::vector<InputValue>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += input_value_display(items[i]);
  }
  return out + "]";
}

}  // namespace qv
