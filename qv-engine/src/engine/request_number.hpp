#pragma once
// A number value of a plain request read into its input, as the JSON path
// reads it: the usual number set in place, any other through
// number_input_value. The plain request reader and its same-shape path both
// read numbers here, so that the two cannot read one differently.
#include <optional>
#include <string_view>
#include <utility>

#include "coerce/input_value.hpp"
#include "engine/quick_number.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"

namespace qv {

// Reads the JSON number at `p` into `value` and moves `p` past it. False
// when the text there is no JSON number, or is one the JSON path keeps as
// JSON (1e400): `value` is then of no use.
inline bool read_request_number(const char*& p, const char* end, InputValue& value) {
  const char* const start = p;
  ScannedNumber scanned;
  if (!scan_json_number(p, end, scanned)) return false;
  const std::string_view text(start, std::size_t(p - start));
  const QuickNumber quick = quick_number_of(scanned);
  if (quick.form == QuickNumber::Form::Integer) {
    value.data = quick.integer;
  } else if (quick.form == QuickNumber::Form::Decimal) {
    json_note_number_text(quick.value, text);  // the answer writes it back
    value.data = quick.value;
  } else {
    std::optional<InputValue> read = number_input_value(text);
    if (!read) return false;
    value = std::move(*read);
  }
  return true;
}

}  // namespace qv
