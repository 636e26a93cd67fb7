#pragma once
// The usual numbers of requests and answers, read in one pass: a whole
// number that fits 64 bits, or a decimal written exactly as the JSON writer
// writes a double (json_number_text: digits, a point and at least one digit,
// no exponent, no needless zero) of at most 15 significant digits, which
// reads exactly with one rounding. Any other text is left to the general
// readers.
#include <cstdint>
#include <string_view>

namespace qv {

struct QuickNumber {
  enum class Form : std::uint8_t { None, Integer, Decimal };
  Form form = Form::None;
  std::int64_t integer = 0;  // for Integer
  double value = 0.0;        // for Decimal; the writer writes it as the text read
};

QuickNumber read_quick_number(std::string_view text);

}  // namespace qv
