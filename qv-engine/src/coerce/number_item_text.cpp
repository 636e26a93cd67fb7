#include "coerce/number_item_text.hpp"

#include "coerce/whole_number_text.hpp"
#include "num/float_text.hpp"
#include "text/ascii_digit.hpp"

namespace qv {

namespace {
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

bool is_digit_or_comma(char c) { return is_ascii_digit(c) || c == ','; }

// Commas may stand only in the whole part of the number, between complete
// groups of three digits: "1,000.5" but not "1,5", "5," or "1.000,5".
bool commas_group_thousands(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == text.npos) return true;
  std::size_t begin = comma;
  while (begin > 0 && is_digit_or_comma(text[begin - 1])) --begin;
  std::size_t end = comma;
  while (end < text.size() && is_digit_or_comma(text[end])) ++end;
  if (text.find(',', end) != text.npos) return false;
  // The run must be the whole part: not after a point, an exponent's "e" or
  // an underscore, and not continued by an underscore.
  if (begin > 0 && (text[begin - 1] == '.' || text[begin - 1] == 'e' || text[begin - 1] == 'E' ||
                    text[begin - 1] == '_'))
    return false;
  if (end < text.size() && text[end] == '_') return false;
  return is_grouped_digits(text.substr(begin, end - begin));
}
}  // namespace

std::string replace_minus_signs(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kMinusSign.size()) == kMinusSign) {
      out += '-';
      i += kMinusSign.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::optional<double> parse_number_item_text(std::string_view text) {
  if (text.find(',') == text.npos && text.find(kMinusSign) == text.npos) return parse_float_text(text);
  std::string w = replace_minus_signs(text);
  if (!commas_group_thousands(w)) return std::nullopt;
  std::erase(w, ',');
  return parse_float_text(w);
}

}  // namespace qv
