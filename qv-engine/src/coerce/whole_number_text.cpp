#include "coerce/whole_number_text.hpp"

#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv {

bool is_grouped_digits(std::string_view digits) {
  if (digits.empty() || !is_ascii_digit(digits.front()) || !is_ascii_digit(digits.back())) return false;
  const bool commas = digits.find(',') != digits.npos;
  if (commas && digits.find('_') != digits.npos) return false;
  std::size_t group = 0;  // digits since the last separator
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    if (is_ascii_digit(c)) {
      ++group;
      continue;
    }
    if (c != ',' && c != '_') return false;
    if (!is_ascii_digit(digits[i - 1])) return false;  // two separators in a row
    // A comma closes a group: one to three digits first, exactly three later.
    if (c == ',' && (group > 3 || (i != group && group != 3))) return false;
    group = 0;
  }
  return !commas || group == 3;
}

bool is_whole_number_text(std::string_view text) {
  std::string_view r = trim_white_space(text);
  if (r.starts_with('+') || r.starts_with('-'))
    r.remove_prefix(1);
  else if (r.starts_with("\xE2\x88\x92"))  // U+2212 MINUS SIGN
    r.remove_prefix(3);
  return is_grouped_digits(r);
}

std::string strip_digit_separators(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',' && c != '_') out += c;
  return out;
}

}  // namespace qv
