/*
 * Reads request values as finite doubles for inputs of kind "number". Text takes a quick path when
 * it holds only digits, signs, points and e or E. Otherwise all white space is dropped. A slash
 * then splits a fraction whose two parts are read separately; without one, any letter other than e
 * rejects the text. Every result passes through finite, so infinities and NaN come back as
 * nothing.
 */
#include "engine/plain_number.hpp"

#include <cmath>
#include <string>

#include "num/decimal_double.hpp"
#include "num/float_text.hpp"
#include "text/ascii_case.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

std::string without_white_space(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = utf8_next(text, pos);
    // Each code point is copied as its own UTF-8 bytes, so multi-byte characters stay whole and
    // only white space is left out.
    if (!is_white_space(cp)) out.append(text.substr(start, pos - start));
  }
  return out;
}

bool has_letter_other_than_e(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = utf8_next(text, pos);
    if (cp != U'e' && cp != U'E' && is_alphabetic(cp)) return true;
  }
  return false;
}

std::optional<double> finite(std::optional<double> d) {
  // A present but infinite or NaN value becomes nothing; an absent one stays absent.
  if (d && !std::isfinite(*d)) return std::nullopt;
  return d;
}

// Digits, signs, points and exponent letters only: no white space to drop,
// no fraction bar and no other letter.
bool only_decimal_characters(std::string_view text) {
  for (char c : text)
    if (!is_ascii_digit(c) && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E') return false;
  return true;
}

}  // namespace

std::optional<double> read_standard_float(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  // The sign is dropped only to recognise the words; the whole text, sign included, goes to
  // parse_float_text, so "-Inf" reads as negative infinity.
  if (equals_ascii_folded(body, "inf") || equals_ascii_folded(body, "infinity") || equals_ascii_folded(body, "nan"))
    return parse_float_text(text);
  return read_decimal_double(text);
}

std::optional<double> read_plain_number_text(std::string_view text) {
  // For example, "1.5e3" passes the character check and is read as it stands, giving 1500; "1 500"
  // fails the check because of its blank and below becomes "1500".
  if (only_decimal_characters(text)) return finite(read_standard_float(text));
  const std::string rest = without_white_space(text);
  const std::size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    // A fraction's parts are read without the letter rule, so each must be
    // finite on its own: "inf/2" and "1/inf" are not numbers.
    const auto num = finite(read_standard_float(std::string_view(rest).substr(0, slash)));
    const auto den = finite(read_standard_float(std::string_view(rest).substr(slash + 1)));
    // For example, "3/0" gives nothing because of its zero denominator, while "6/4" gives 1.5.
    if (!num || !den || *den == 0.0) return std::nullopt;
    return finite(*num / *den);
  }
  // Letters are tested only after the slash test, so this rule rejects "inf" and "nan" here but
  // not inside a fraction.
  if (has_letter_other_than_e(rest)) return std::nullopt;
  return finite(read_standard_float(rest));
}

std::optional<double> read_plain_number(const InputValue& value) {
  switch (value.tag()) {
    case InputValue::Tag::Int:
      // An integer beyond 2^53 in magnitude is rounded to the nearest double.
      return static_cast<double>(value.as_int());
    case InputValue::Tag::Float:
      return finite(value.as_float());
    case InputValue::Tag::Text:
      return read_plain_number_text(value.as_text());
    case InputValue::Tag::Json:
      if (value.as_json().is_bool()) return value.as_json().as_bool() ? 1.0 : 0.0;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qv
