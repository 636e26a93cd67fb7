#include "coerce/whole_number_text.hpp"

#include "text/unicode.hpp"

namespace qv {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool is_whole_number_text(std::string_view text) {
  std::string_view r = trim_white_space(text);
  if (r.starts_with('+') || r.starts_with('-'))
    r.remove_prefix(1);
  else if (r.starts_with("\xE2\x88\x92"))  // U+2212 MINUS SIGN
    r.remove_prefix(3);
  if (r.empty() || !is_digit(r.front())) return false;
  for (char c : r)
    if (!is_digit(c) && c != ',' && c != '_') return false;
  return true;
}

std::string strip_digit_separators(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',' && c != '_') out += c;
  return out;
}

}  // namespace qv
