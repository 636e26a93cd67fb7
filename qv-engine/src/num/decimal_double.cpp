#include "num/decimal_double.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace qv {

namespace {

bool starts_number(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// std::from_chars reports a value beyond the double range without giving one.
// Such a value is either far above 1e308 or far below 1e-323, so the decimal
// position of its first significant digit tells which: infinity or zero.
// `w` is an unsigned decimal text.
double out_of_range_magnitude(std::string_view w) {
  long position = 0;  // decimal exponent of the first non-zero digit, plus one
  bool seen_point = false, seen_nonzero = false;
  std::size_t i = 0;
  for (; i < w.size() && w[i] != 'e' && w[i] != 'E'; ++i) {
    if (w[i] == '.') {
      seen_point = true;
    } else if (!seen_nonzero) {
      if (w[i] != '0') seen_nonzero = true;
      if (seen_nonzero && !seen_point) ++position;
      if (!seen_nonzero && seen_point) --position;
    } else if (!seen_point) {
      ++position;
    }
  }
  long exponent = 0;
  if (i < w.size()) {
    ++i;
    const bool negative = i < w.size() && w[i] == '-';
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    for (; i < w.size(); ++i) exponent = std::min(exponent * 10 + (w[i] - '0'), 1000000000L);
    if (negative) exponent = -exponent;
  }
  return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::optional<double> read_decimal_double(std::string_view text) {
  std::string_view w = text;
  bool negative = false;
  if (!w.empty() && (w.front() == '+' || w.front() == '-')) {
    negative = w.front() == '-';
    w.remove_prefix(1);
  }
  // from_chars takes no "+", and a leading digit or point keeps out its own
  // "-", "inf" and "nan"; past that its general format is the decimal
  // grammar, so a text it reads to the end is decimal.
  if (w.empty() || !starts_number(w.front())) return std::nullopt;
  double value = 0.0;
  const char* end = w.data() + w.size();
  const auto [ptr, ec] = std::from_chars(w.data(), end, value, std::chars_format::general);
  if (ptr != end) return std::nullopt;
  if (ec == std::errc::result_out_of_range)
    value = out_of_range_magnitude(w);
  else if (ec != std::errc())
    return std::nullopt;
  return negative ? -value : value;
}

}  // namespace qv
