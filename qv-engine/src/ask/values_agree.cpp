/*
 * Decides whether two JSON values state the same value by dispatching on their kinds. Numbers are
 * compared within kStatedTolerance, and two strings compare as lists when both parse as one,
 * otherwise token by token. A string paired with an array is parsed as a list first, two arrays
 * are compared element by element, and anything else uses plain ==. Formula mode looks only at the
 * "si" numbers. Every recursion passes formula = false.
 */
#include "ask/values_agree.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "ask/form_token_tests.hpp"
#include "ask/list_text.hpp"
#include "ask/tokenize_question.hpp"

namespace qv::ask {

namespace {

constexpr double kStatedTolerance = 1e-6;

double number_or_nan(const JsonValue& v) {
  const std::optional<double> d = v.as_double();
  // A value that is missing or not finite becomes NaN, and si_number treats that as absent.
  return d && std::isfinite(*d) ? *d : std::numeric_limits<double>::quiet_NaN();
}

std::optional<double> si_number(const JsonValue& v) {
  const JsonValue* si = v.find("si");
  if (!si || !si->is_number()) return std::nullopt;
  const double d = number_or_nan(*si);
  if (std::isnan(d)) return std::nullopt;
  return d;
}

// A documented list string may be written with or without its brackets.
std::optional<JsonValue> string_as_list(const std::string& s) {
  // The text is tried as written first, then wrapped by in_brackets.
  if (std::optional<JsonValue> list = parse_list_text(s)) return list;
  return parse_list_text(in_brackets(s));
}

bool arrays_agree(const JsonArray& a, const JsonArray& b) {
  // Arrays of different lengths fail before any element is compared.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!values_agree(a[i], b[i], false)) return false;
  return true;
}

bool strings_agree(const std::string& a, const std::string& b) {
  std::optional<JsonValue> x = string_as_list(a), y = string_as_list(b);
  // Only when both strings parse as lists are they compared as lists. If one or neither parses,
  // their token sequences decide.
  if (x && y) return values_agree(*x, *y, false);
  const std::vector<Token> ta = tokenize_question(a), tb = tokenize_question(b);
  // The lengths are compared before same_token_sequence looks at the tokens.
  return ta.size() == tb.size() && same_token_sequence(ta, tb);
}

}  // namespace

bool values_agree(const JsonValue& a, const JsonValue& b, bool formula) {
  if (formula) {
    const std::optional<double> x = si_number(a), y = si_number(b);
    // A missing or non-numeric "si" on either side means the values do not agree.
    return x && y && close_values(*x, *y, kStatedTolerance);
  }
  if (a.is_number() && b.is_number()) return close_values(number_or_nan(a), number_or_nan(b), kStatedTolerance);
  if (a.is_string() && b.is_string()) return strings_agree(a.as_string(), b.as_string());
  if (a.is_string() && b.is_array()) {
    const std::optional<JsonValue> x = string_as_list(a.as_string());
    return x && values_agree(*x, b, false);
  }
  if (a.is_array() && b.is_string()) {
    const std::optional<JsonValue> y = string_as_list(b.as_string());
    return y && values_agree(a, *y, false);
  }
  if (a.is_array() && b.is_array()) return arrays_agree(a.as_array(), b.as_array());
  // Any other pairing, such as booleans, nulls, objects or a number against a string, falls to
  // plain JSON equality.
  return a == b;
}

JsonValue input_value_to_json(const InputValue& value) {
  switch (value.tag()) {
    case InputValue::Tag::Int: return JsonValue::integer(value.as_int());
    case InputValue::Tag::Float: return JsonValue::number(value.as_float());
    case InputValue::Tag::Text: return JsonValue::string(value.as_text());
    // A Json tag breaks out of the switch and returns the held JSON value.
    case InputValue::Tag::Json: break;
  }
  return value.as_json();
}

}  // namespace qv::ask
