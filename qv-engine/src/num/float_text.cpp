#include "num/float_text.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "text/unicode.hpp"

namespace qv {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equals_ascii_lower(std::string_view s, std::string_view word) {
  if (s.size() != word.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (ascii_lower(s[i]) != word[i]) return false;
  return true;
}

// Underscores may only sit singly between two digits.
bool underscores_well_placed(std::string_view r) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] != '_') continue;
    if (i == 0 || i + 1 == r.size() || !is_digit(r[i - 1]) || !is_digit(r[i + 1])) return false;
  }
  return true;
}

// The characters a decimal number may hold, at least one digit, and no sign
// or exponent mark in front (so "+-5" and "e5" are refused).
bool plausible_number(std::string_view w) {
  bool digit = false;
  for (char c : w) {
    if (is_digit(c))
      digit = true;
    else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
      return false;
  }
  if (!digit) return false;
  const char c0 = w.front();
  return c0 != 'e' && c0 != 'E' && c0 != '+' && c0 != '-';
}

// std::from_chars reports a value beyond the double range without giving one.
// Such a value is either far above 1e308 or far below 1e-323, so the decimal
// position of its first significant digit tells which: infinity or zero.
double out_of_range_value(std::string_view w) {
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

std::optional<double> parse_float_text(std::string_view text) {
  std::string_view r = trim_white_space(text);
  double factor = 1.0;
  if (!r.empty() && (r.front() == '+' || r.front() == '-')) {
    if (r.front() == '-') factor = -1.0;
    r.remove_prefix(1);
  }
  if (equals_ascii_lower(r, "infinity") || equals_ascii_lower(r, "inf"))
    return factor * std::numeric_limits<double>::infinity();
  if (equals_ascii_lower(r, "nan")) return std::numeric_limits<double>::quiet_NaN();

  if (!underscores_well_placed(r)) return std::nullopt;
  // Digit-group underscores are dropped; a text without any is read as it is.
  std::string without_groups;
  std::string_view w = r;
  if (r.find('_') != std::string_view::npos) {
    without_groups.reserve(r.size());
    for (char c : r)
      if (c != '_') without_groups += c;
    w = without_groups;
  }
  if (!plausible_number(w)) return std::nullopt;

  double value = 0.0;
  const char* end = w.data() + w.size();
  const auto [ptr, ec] = std::from_chars(w.data(), end, value, std::chars_format::general);
  if (ptr != end) return std::nullopt;  // "1e", "1.2.3", "1+5"
  if (ec == std::errc::result_out_of_range)
    value = out_of_range_value(w);
  else if (ec != std::errc())
    return std::nullopt;
  return factor * value;
}

}  // namespace qv
