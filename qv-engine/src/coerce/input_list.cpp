/*
 * Turns a JSON array or object into a list of input values. Array elements are converted by
 * element_value, and object keys become Text in their stored order. A non-JSON value or a JSON
 * scalar yields nothing.
 */
#include "coerce/input_list.hpp"

#include <cmath>
#include <limits>

namespace qv {

namespace {

InputValue element_value(const JsonValue& e) {
  if (e.is_number()) {
    // A number that fits int64 becomes Int first, so 5 stays whole rather than becoming 5.0.
    if (auto i = e.as_i64()) return InputValue::integer(*i);
    const std::optional<double> d = e.as_double();
    // Beyond the doubles, the number keeps its text for the refusal's echo.
    if (!d || !std::isfinite(*d)) return InputValue::json(e);
    return InputValue::flt(*d);
  }
  if (e.is_string()) return InputValue::text(e.as_string());
  return InputValue::json(e);
}

}  // namespace

std::optional<std::vector<InputValue>> input_as_list(const InputValue& v) {
  if (!v.is_json()) return std::nullopt;
  const JsonValue& j = v.as_json();
  std::vector<InputValue> items;
  if (j.is_array()) {
    items.reserve(j.as_array().size());
    for (const JsonValue& e : j.as_array()) items.push_back(element_value(e));
  } else if (j.is_object()) {
    items.reserve(j.as_object().size());
    for (const JsonMember& m : j.as_object()) items.push_back(InputValue::text(m.first));
  } else {
    return std::nullopt;
  }
  return items;
}

}  // namespace qv
