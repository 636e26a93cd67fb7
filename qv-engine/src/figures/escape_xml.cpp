/*
 * Escapes text for SVG in one pass over its UTF-8 code points, writing entities for four markup
 * characters and dropping code points that XML forbids.
 */
#include "figures/escape_xml.hpp"

#include "text/unicode.hpp"

namespace qv::figures {

namespace {

bool xml_allows(char32_t cp) {
  // Below 0x20, only tab, line feed and carriage return pass.
  if (cp < 0x20) return cp == 0x09 || cp == 0x0A || cp == 0x0D;
  if (cp >= 0xD800 && cp <= 0xDFFF) return false;
  return cp != 0xFFFE && cp != 0xFFFF && cp <= 0x10FFFF;
}

}  // namespace

std::string escape_xml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // utf8_next advances `pos` itself, so the loop always moves forward.
    const char32_t cp = utf8_next(text, pos);
    switch (cp) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      default:
        if (xml_allows(cp)) utf8_append(out, cp);
    }
  }
  return out;
}

}  // namespace qv::figures
