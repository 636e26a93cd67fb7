/*
 * Splits an input value into a double and a unit text. Int and Float take the default unit, and
 * Json gives nothing. A text has its leading white space skipped one UTF-8 code point at a time.
 * Its decimal prefix is then read, and the trimmed rest becomes the unit.
 */
#include "engine/split_number_unit.hpp"

#include "engine/plain_number.hpp"
#include "num/decimal_text.hpp"
#include "text/unicode.hpp"

namespace qv {

std::optional<NumberWithUnit> split_number_unit(const InputValue& value, std::string_view default_unit) {
  switch (value.tag()) {
    case InputValue::Tag::Int:
      return NumberWithUnit{static_cast<double>(value.as_int()), std::string(default_unit)};
    case InputValue::Tag::Float:
      return NumberWithUnit{value.as_float(), std::string(default_unit)};
    case InputValue::Tag::Json:
      return std::nullopt;
    case InputValue::Tag::Text:
      break;
  }
  std::string_view t = value.as_text();
  std::size_t pos = 0;
  while (pos < t.size()) {
    std::size_t next = pos;
    if (!is_white_space(utf8_next(t, next))) break;
    pos = next;
  }
  t.remove_prefix(pos);
  if (t.empty()) return std::nullopt;
  const std::size_t len = decimal_length(t);
  // A text with no decimal prefix, such as "m/s 3", gives nothing.
  if (len == 0) return std::nullopt;
  const std::optional<double> number = read_standard_float(t.substr(0, len));
  if (!number) return std::nullopt;
  const std::string_view rest = trim_white_space(t.substr(len));
  // "3 m/s" gives 3 and "m/s". "7" gives 7 and the default unit.
  return NumberWithUnit{*number, std::string(rest.empty() ? default_unit : rest)};
}

}  // namespace qv
