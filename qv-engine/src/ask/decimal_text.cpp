/*
 * Checks a text against the plain decimal grammar in one forward scan, and only then hands it to
 * the float text parser. decimal_value gives NaN when the scan rejects the text or the parser
 * returns nothing.
 */
#include "ask/decimal_text.hpp"

#include <limits>

#include "num/float_text.hpp"

namespace qv::ask {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool is_decimal_text(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && digit(t[i])) ++i, ++digits;
  }
  // A sign or a point alone ("-", ".") has no digits, so it is rejected before any exponent is
  // looked at.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < t.size() && digit(t[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == t.size();
}

double decimal_value(std::string_view text) {
  if (!is_decimal_text(text)) return std::numeric_limits<double>::quiet_NaN();
  return parse_float_text(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace qv::ask
