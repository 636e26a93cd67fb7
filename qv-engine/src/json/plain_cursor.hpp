#pragma once
// What the quick readers of plain JSON share: the limits beyond which they
// leave a document to the full reader, and a cursor over the text with the
// few steps every one of them takes.
#include <cstddef>
#include <string_view>

namespace qv {

// Longer documents (a model's data) are left to the full reader: they are
// seldom plain, and reading one twice would be wasted.
inline constexpr std::size_t kPlainLength = 1 << 16;
// Members of one object searched for a repeated key; longer objects are left
// to the full reader.
inline constexpr std::size_t kPlainMembers = 32;

class PlainCursor {
 protected:
  explicit PlainCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  void skip_blanks() {
    while (p_ != end_ && is_blank(*p_)) ++p_;
  }
  bool take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  // A string of printable ASCII without escapes: its text without the
  // quotes. An escape or any other byte gives up.
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const char* start = p_;
    while (p_ != end_) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out = std::string_view(start, std::size_t(p_ - start));
        ++p_;
        return true;
      }
      if (c < 0x20 || c >= 0x7F || c == '\\') return false;
      ++p_;
    }
    return false;
  }

  const char* p_;
  const char* end_;
};

}  // namespace qv
