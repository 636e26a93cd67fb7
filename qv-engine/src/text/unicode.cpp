/*
 * Decodes UTF-8 by hand, turning each malformed or truncated sequence into one U+FFFD that
 * consumes a single byte, and builds validation, sanitising and trimming on that decoder so they
 * agree on where code points start. Encoding, the White_Space tests and the ASCII letter test are
 * plain code; the Alphabetic property and root-locale case mapping come from ICU.
 */
#include "text/unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/locid.h>

namespace qv {

// Requires pos < s.size(). The lead byte sets the length and the least code point that length may
// encode: C3 A9 gives len 2 and cp 0x03, then (0x03 << 6) | 0x29 = 0xE9.
char32_t utf8_next(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len;
  char32_t cp, min;
  if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
  else { ++pos; return 0xFFFD; }
  if (pos + len > s.size()) { ++pos; return 0xFFFD; }
  for (int i = 1; i < len; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) { ++pos; return 0xFFFD; }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms (C0 80 yields 0, below min 0x80), values past U+10FFFF and surrogates are
  // refused, consuming one byte so the next byte is tried afresh as a lead byte.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++pos; return 0xFFFD; }
  pos += len;
  return cp;
}

void utf8_append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

bool utf8_valid(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80) { ++pos; continue; }
    const std::size_t before = pos;
    const char32_t cp = utf8_next(s, pos);
    // A real U+FFFD takes three bytes; a replacement for bad input takes one.
    if (cp == 0xFFFD && pos - before == 1) return false;
  }
  return true;
}

std::string utf8_sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) utf8_append(out, utf8_next(s, pos));
  return out;
}

// Counts bytes that are not continuation bytes, which equals the code-point count for valid UTF-8.
std::size_t utf8_length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool is_white_space(char32_t cp) {
  switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

bool is_py_space(char32_t cp) { return is_white_space(cp) || (cp >= 0x1C && cp <= 0x1F); }

bool is_alphabetic(char32_t cp) { return u_hasBinaryProperty(UChar32(cp), UCHAR_ALPHABETIC); }

bool is_ascii_letter(char32_t cp) { return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z'); }

namespace {

// The tail loop walks back over continuation bytes to a lead byte, decodes from there, and stops
// unless pred holds and the decode ends exactly at end; e.g. for 61 C2 A0, start 1 decodes U+00A0
// ending at 3, so end becomes 1.
template <class Pred>
std::string_view trim_by(std::string_view s, Pred pred) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t p = begin;
    if (!pred(utf8_next(s, p))) break;
    begin = p;
  }
  std::size_t end = s.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t p = start;
    if (!pred(utf8_next(s, p)) || p != end) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

// The root locale applies no language-specific rules.
std::string map_case(std::string_view s, bool upper) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
  if (upper)
    u.toUpper(icu::Locale::getRoot());
  else
    u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace

std::string_view trim_white_space(std::string_view s) { return trim_by(s, is_white_space); }
std::string_view trim_py_space(std::string_view s) { return trim_by(s, is_py_space); }

std::string to_upper_full(std::string_view s) { return map_case(s, true); }
std::string to_lower_full(std::string_view s) { return map_case(s, false); }

}  // namespace qv
