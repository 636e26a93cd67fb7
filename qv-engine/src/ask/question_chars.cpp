/*
 * Character tests and lower-casing for the question reader. ASCII cases are answered directly;
 * other characters go to ICU or the text helpers.
 */
#include "ask/question_chars.hpp"

#include <unicode/uchar.h>

#include "text/ascii_case.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

bool is_letter(char32_t c) { return is_ascii_letter(c) || (c >= 0xAA && is_alphabetic(c)); }

bool is_numeric(char32_t c) {
  // Everything below U+00B2 is reported as not numeric, the ASCII digits included.
  if (c < 0xB2) return false;
  const std::int8_t type = u_charType(UChar32(c));
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool is_upper_case(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z';
  return u_hasBinaryProperty(UChar32(c), UCHAR_UPPERCASE);
}

std::string lower_case(std::string_view text) {
  // Any byte at or above 0x80 means the UTF-8 text is not pure ASCII, so it takes full Unicode
  // lower-casing; otherwise the ASCII path is used.
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return to_lower_full(text);
  return to_ascii_lower(text);
}

}  // namespace qv::ask
