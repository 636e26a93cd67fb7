// The debug line of one candidate: key, score, completeness, needs, unread
// count, doubts and target, with texts quoted as debug output quotes them.
#include <cstdio>

#include "ask/ask_question.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    // utf8_next advances pos itself, which is why the loop has no increment.
    const char32_t c = utf8_next(text, pos);
    switch (c) {
      case U'"': out += "\\\""; break;
      case U'\\': out += "\\\\"; break;
      case U'\n': out += "\\n"; break;
      case U'\r': out += "\\r"; break;
      case U'\t': out += "\\t"; break;
      case U'\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
          out += buf;
        } else {
          utf8_append(out, c);
        }
    }
  }
  return out + "\"";
}

std::string quoted_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) out += ", ";
    out += quoted(texts[k]);
  }
  return out + "]";
}

}  // namespace

std::string debug_line(const Candidate& c) {
  std::string key = c.key;
  // The key is padded to 40 characters counted as code points, not bytes; a longer key is left as
  // it is.
  for (std::size_t n = utf8_length(key); n < 40; ++n) key += ' ';
  char score[64];
  // The score is right-aligned in seven columns with three decimals, so 2.5 prints as "  2.500".
  std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(c.score));
  return key + " score " + score + " complete " + (c.complete() ? "true" : "false") + " needs " +
         quoted_list(c.needs) + " unread " + std::to_string(c.unread) + " doubt " + quoted_list(c.doubts) +
         " target " + (c.target ? "Some(" + quoted(*c.target) + ")" : std::string("None"));
}

}  // namespace qv::ask
