#include "engine/split_number_unit.hpp"

#include "engine/plain_number.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view t, std::size_t i) {
  while (i < t.size() && is_digit(t[i])) ++i;
  return i;
}

// The length of the number at the start of `t`, or 0 when there is none.
std::size_t number_length(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t int_end = skip_digits(t, i);
  std::size_t digits = int_end - i;
  i = int_end;
  if (i < t.size() && t[i] == '.') {
    const std::size_t frac_end = skip_digits(t, i + 1);
    // "5." keeps its point; a lone "." without digits on either side does not.
    if (digits > 0 || frac_end > i + 1) {
      digits += frac_end - (i + 1);
      i = frac_end;
    }
  }
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const std::size_t exp_end = skip_digits(t, j);
    if (exp_end > j) i = exp_end;
  }
  return i;
}

}  // namespace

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
  const std::size_t len = number_length(t);
  if (len == 0) return std::nullopt;
  const std::optional<double> number = read_standard_float(t.substr(0, len));
  if (!number) return std::nullopt;
  const std::string_view rest = trim_white_space(t.substr(len));
  return NumberWithUnit{*number, std::string(rest.empty() ? default_unit : rest)};
}

}  // namespace qv
