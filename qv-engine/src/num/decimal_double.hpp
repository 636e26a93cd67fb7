#pragma once
// Reading a decimal text as a double, whatever the process's locale: "0.05"
// is 0.05 under a decimal comma too.
#include <charconv>
#include <optional>
#include <string_view>

#include "text/ascii_digit.hpp"

namespace qv {

// The value of an unsigned decimal text that std::from_chars finds beyond
// the double range: infinity or zero.
double decimal_beyond_range(std::string_view unsigned_text);

// The correctly rounded double of a decimal text (num/decimal_text.hpp),
// negative zero for "-0"; beyond the double range an infinity or a zero of
// the text's sign, as strtod gives. Nothing for any other text: no blanks,
// no hexadecimal, no "inf" or "nan".
//
// Inline, as every number of a compute request is read here: out of line,
// and with the sign taken apart from from_chars's own "-", it cost about 25
// instructions a number more (callgrind, engine-cli on 10,000 generated
// requests: 230.35M instructions out of line, 229.35M inline).
inline std::optional<double> read_decimal_double(std::string_view text) {
  const char* first = text.data();
  const char* const end = first + text.size();
  const char* digits = first;
  if (digits != end && (*digits == '+' || *digits == '-')) ++digits;
  // A digit or a point after the sign keeps out "inf", "nan" and a second
  // sign; past that, from_chars's general format is the decimal grammar, so
  // a text it reads to the end is decimal. It takes a "-" but no "+".
  if (digits == end || !(is_ascii_digit(*digits) || *digits == '.')) return std::nullopt;
  if (*first == '+') first = digits;
  double value;  // set by from_chars unless it fails
  const auto [ptr, ec] = std::from_chars(first, end, value, std::chars_format::general);
  if (ptr != end) return std::nullopt;
  if (ec == std::errc()) return value;
  if (ec != std::errc::result_out_of_range) return std::nullopt;
  const double magnitude = decimal_beyond_range(std::string_view(digits, end - digits));
  return *first == '-' ? -magnitude : magnitude;
}

}  // namespace qv
