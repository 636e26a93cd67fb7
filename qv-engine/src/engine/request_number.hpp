#pragma once
// A number value of a plain request read into its input, as the JSON path
// reads it: the usual number set in place, any other through
// number_input_value. The plain request reader and its same-shape path both
// read numbers here, so that the two cannot read one differently.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "coerce/input_value.hpp"
#include "engine/quick_number.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "num/powers_of_ten.hpp"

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
    value.data = quick.value;
  } else {
    std::optional<InputValue> read = number_input_value(text);
    if (!read) return false;
    value = std::move(*read);
  }
  return true;
}

namespace detail {

// Digits from `p` on, added to `digits`; gives where they end.
[[gnu::always_inline]] inline const char* take_request_digits(const char* p, std::uint64_t& digits) {
  for (unsigned d = unsigned(*p) - '0'; d <= 9; d = unsigned(*++p) - '0') digits = digits * 10 + d;
  return p;
}

template <class T>
[[gnu::always_inline]] inline void set_request_value(InputValue& value, T x) {
  if (T* kept = std::get_if<T>(&value.data))
    *kept = x;
  else
    value.data = x;
}

}  // namespace detail

// The same reading, one pass over the text for the usual numbers: a whole
// number of at most 18 digits, or a decimal that quick_number_of reads
// (digits, a point and digits, no exponent, no needless zero, at most 15
// significant digits). Any other text is read by read_request_number from
// the start. The caller vouches that a character that cannot continue a
// number (a blank, a comma, a brace) stands before `end`: the scan looks
// for no end of its own.
[[gnu::always_inline]] inline bool read_usual_request_number(const char*& at, const char* end, InputValue& value) {
  constexpr std::size_t kMostIntegerDigits = 18;  // below 10^18: fits 64 bits with either sign
  constexpr std::size_t kMostWholeDigits = 16, kMostLeadingZeros = 4, kExactDigits = 15;
  const char* p = at;
  const bool negative = *p == '-';
  p += negative;
  const char* const whole = p;
  if (unsigned(*p) - '0' > 9) return read_request_number(at, end, value);
  const bool zero_first = *p == '0';
  std::uint64_t digits = 0;
  p = zero_first ? p + 1 : detail::take_request_digits(p, digits);
  const std::size_t whole_size = std::size_t(p - whole);
  if (*p != '.') {
    if (*p == 'e' || *p == 'E' || whole_size > kMostIntegerDigits) return read_request_number(at, end, value);
    detail::set_request_value(value, negative ? -std::int64_t(digits) : std::int64_t(digits));
    at = p;
    return true;
  }
  const char* const fraction = ++p;
  if (zero_first)
    while (*p == '0') ++p;
  const std::size_t zeros = std::size_t(p - fraction);
  p = detail::take_request_digits(p, digits);
  const std::size_t fraction_size = std::size_t(p - fraction);
  const std::size_t significant = zero_first ? fraction_size - zeros : whole_size + fraction_size;
  // An exponent, a needless zero at the end, too many leading zeros or
  // digits: the general reading.
  if (fraction_size == 0 || *p == 'e' || *p == 'E' || whole_size > kMostWholeDigits ||
      (fraction_size > 1 && p[-1] == '0') || (zero_first && zeros != fraction_size && zeros > kMostLeadingZeros) ||
      significant > kExactDigits)
    return read_request_number(at, end, value);
  // Both exact as doubles: the quotient is rounded once.
  const double magnitude = double(digits) / kExactPowersOfTen[fraction_size];
  const double x = negative ? -magnitude : magnitude;
  detail::set_request_value(value, x);
  at = p;
  return true;
}

}  // namespace qv
