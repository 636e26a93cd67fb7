#pragma once
// The usual numbers of requests and answers, read in one pass: a whole
// number that fits 64 bits, or a decimal written exactly as the JSON writer
// writes a double (json_number_text: digits, a point and at least one digit,
// no exponent, no needless zero) of at most 15 significant digits, which
// reads exactly with one rounding. Any other text is left to the general
// readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

struct QuickNumber {
  enum class Form : std::uint8_t { None, Integer, Decimal };
  Form form = Form::None;
  std::int64_t integer = 0;  // for Integer
  double value = 0.0;        // for Decimal; the writer writes it as the text read
};

// What one scan of a number's text found: all the quick reading needs, so
// that a reader that checks the grammar does not scan the text again.
struct ScannedNumber {
  std::uint64_t digits = 0;        // every digit as one integer (wraps on a text too long to read quickly)
  std::size_t whole_size = 0;      // digits before the point (all of them without one)
  std::size_t fraction_size = 0;   // digits after the point
  std::size_t fraction_zeros = 0;  // zeros right after the point, counted only after a whole part "0"
  bool negative = false;
  bool point = false;
  bool zero_first = false;    // the whole part begins with 0
  bool ends_in_zero = false;  // the last digit is 0
  bool exponent = false;
};

QuickNumber read_quick_number(std::string_view text);
// The same reading of facts scanned elsewhere (scan_json_number).
QuickNumber quick_number_of(const ScannedNumber& s);

// A JSON number at `p`, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?,
// scanned once: moves `p` past it and notes what it saw, or gives false
// where the grammar fails.
inline bool scan_json_number(const char*& at, const char* const end, ScannedNumber& s) {
  // On locals, which the compiler keeps in registers, and stored once.
  const char* p = at;
  std::uint64_t digits = 0;
  auto digit_at = [&] { return p != end && unsigned(*p) - '0' < 10; };
  auto take_digits = [&] {
    for (; digit_at(); ++p) digits = digits * 10 + (unsigned(*p) - '0');
  };
  const bool negative = p != end && *p == '-';
  p += negative;
  if (!digit_at()) return false;
  const char* const whole = p;
  const bool zero_first = *p == '0';
  if (zero_first)
    ++p;
  else
    take_digits();
  const std::size_t whole_size = std::size_t(p - whole);
  const bool point = p != end && *p == '.';
  std::size_t fraction_size = 0, fraction_zeros = 0;
  if (point) {
    const char* const fraction = ++p;
    if (!digit_at()) return false;
    // After "0." the zeros add nothing to the digits; they are counted.
    if (zero_first) {
      while (p != end && *p == '0') ++p;
      fraction_zeros = std::size_t(p - fraction);
    }
    take_digits();
    fraction_size = std::size_t(p - fraction);
  }
  const bool ends_in_zero = p[-1] == '0';
  const bool exponent = p != end && (*p == 'e' || *p == 'E');
  if (exponent) {
    ++p;
    if (p != end && (*p == '+' || *p == '-')) ++p;
    if (!digit_at()) return false;
    while (digit_at()) ++p;
  }
  s = {digits, whole_size, fraction_size, fraction_zeros, negative, point, zero_first, ends_in_zero, exponent};
  at = p;
  return true;
}

}  // namespace qv
