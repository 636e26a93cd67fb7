// The "integer" rule: a whole number, written exactly, within min and max.
#include <charconv>
#include <cmath>

#include "coerce/coerce_rules.hpp"
#include "coerce/input_number.hpp"
#include "coerce/input_value_text.hpp"
#include "coerce/number_item_text.hpp"
#include "coerce/whole_number_text.hpp"
#include "num/number_print.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// 2 to the power 53. Past it, doubles are spaced more than 1 apart, so a whole double of larger
// magnitude may not be the number that was written.
constexpr double kTwoTo53 = 9007199254740992.0;

CoerceError not_exact(const InputSpec& spec, const InputValue& value) {
  return refuse(spec, "expected a whole number written exactly, got " + input_value_display(value));
}

// A text that passed is_whole_number_text, without its separators, as a
// signed 64-bit integer; nothing when it does not fit.
std::optional<std::int64_t> read_whole_number(std::string_view text) {
  // White space, minus signs and digit separators are dealt with first, and a leading plus is
  // dropped, since from_chars does not accept one.
  std::string digits = strip_digit_separators(replace_minus_signs(trim_white_space(text)));
  std::string_view d = digits;
  if (d.starts_with('+')) d.remove_prefix(1);
  std::int64_t n = 0;
  // from_chars fails on overflow, and an unread tail also gives nothing. For example,
  // 9223372036854775808 does not fit, so the caller refuses it as not exact.
  const auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), n);
  if (ec != std::errc() || end != d.data() + d.size()) return std::nullopt;
  return n;
}

// The whole number the value stands for, or the refusal.
std::variant<std::int64_t, CoerceError> whole_number(const InputSpec& spec, const InputValue& value) {
  // An int input is taken as it is. A JSON bool is refused by name rather than being read as a
  // number.
  if (value.is_int()) return value.as_int();
  if (value.is_json() && value.as_json().is_bool())
    return refuse(spec, "expected a whole number, got " + input_value_display(value));
  // Text shaped like a whole number is read exactly as 64-bit. When it overflows, it is refused
  // rather than passed on to the double reading.
  if (value.is_text() && is_whole_number_text(value.as_text())) {
    if (auto n = read_whole_number(value.as_text())) return *n;
    return not_exact(spec, value);
  }
  // A JSON number with an i64 form is taken exactly; any other value falls through to the double
  // reading.
  if (value.is_json() && value.as_json().is_number())
    if (auto n = value.as_json().as_i64()) return *n;
  auto number = input_to_number(value, spec.symbol);
  if (auto* message = std::get_if<std::string>(&number)) return CoerceError::message(std::move(*message));
  const double x = std::get<double>(number);
  // A double is accepted only when it is whole and at most 2^53 in magnitude: 2.5 and 1e17 are
  // refused, while 1e15 becomes 1000000000000000.
  if (x != std::trunc(x) || std::fabs(x) > kTwoTo53) return not_exact(spec, value);
  return static_cast<std::int64_t>(x);
}

}  // namespace

CoerceResult coerce_integer(const InputSpec& spec, const InputValue& value) {
  auto whole = whole_number(spec, value);
  if (auto* refusal = std::get_if<CoerceError>(&whole)) return std::move(*refusal);
  const std::int64_t n = std::get<std::int64_t>(whole);
  // The bounds are compared as doubles, and the value is echoed in a refusal with 6 significant
  // digits.
  const double x = static_cast<double>(n);
  if (spec.min && spec.min->value > x)
    return refuse(spec, "must be at least " + spec.min->text + ", got " + format_significant(x, 6));
  if (spec.max && x > spec.max->value)
    return refuse(spec, "must be at most " + spec.max->text + ", got " + format_significant(x, 6));
  return CoercedValue::integer(n);
}

}  // namespace qv
