/*
 * Reads an input value as a double in two steps. read_number converts by the value's tag and
 * returns a message when the value is no number. input_to_number then refuses a NaN or infinite
 * result. Every message starts with the symbol and the value's display.
 */
#include "coerce/input_number.hpp"

#include <cmath>

#include "coerce/input_value_text.hpp"
#include "coerce/number_item_text.hpp"

namespace qv {

namespace {

std::string refusal(std::string_view symbol, const InputValue& v, std::string_view what) {
  return std::string(symbol) + ": " + input_value_display(v) + std::string(what);
}

// The reading by the value's variant, before the finiteness check; nothing
// when the value does not read as a number.
std::variant<double, std::string> read_number(const InputValue& v, std::string_view symbol) {
  auto not_a_number = [&] { return refusal(symbol, v, " is not a number"); };
  switch (v.tag()) {
    // Values beyond 2^53 in magnitude round to the nearest double.
    case InputValue::Tag::Int: return double(v.as_int());
    case InputValue::Tag::Float: return v.as_float();
    case InputValue::Tag::Text: {
      if (auto d = parse_number_item_text(v.as_text())) return *d;
      return not_a_number();
    }
    case InputValue::Tag::Json: break;
  }
  const JsonValue& j = v.as_json();
  // A JSON boolean gets its own wording, such as "x: expected a number, got True", instead of "is
  // not a number".
  if (j.is_bool()) return std::string(symbol) + ": expected a number, got " + input_value_display(v);
  if (j.is_string()) {
    if (auto d = parse_number_item_text(j.as_string())) return *d;
    return not_a_number();
  }
  if (j.is_number()) {
    // A JSON number outside the doubles (1e400) falls through to "is not a number", not "not
    // finite".
    if (auto d = j.as_double(); d && !std::isinf(*d)) return *d;
  }
  return not_a_number();
}

}  // namespace

std::variant<double, std::string> input_to_number(const InputValue& v, std::string_view symbol) {
  auto read = read_number(v, symbol);
  // This catches NaN or infinity that came from a Float or from parsed text.
  if (auto* d = std::get_if<double>(&read); d && !std::isfinite(*d))
    return refusal(symbol, v, " is not a finite number");
  return read;
}

}  // namespace qv
