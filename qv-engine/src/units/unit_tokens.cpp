// Splitting a unit text into tokens.
#include <unicode/uchar.h>

#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"
#include "units/unit_text.hpp"

namespace qv {
namespace {

// Accepts ASCII letters plus four non-ASCII code points, and no digits. A digit after a symbol
// therefore starts no token unless it is a lone "1", so "m2" is refused and powers must be written
// with "^".
bool is_symbol_char(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'\u00B0' || c == U'\u00B5' ||
         c == U'\u03BC' || c == U'\u03A9';
}

// What may not follow a lone "1" ("10", "1m", "1.5", "1_").
bool continues_number(char32_t c) {
  // Combines ASCII digits with any Unicode letter or decimal digit. For example, "1m" or "1."
  // makes scan_one fail and refuses the whole text.
  return c == U'.' || c == U'_' || is_ascii_digit(c) || is_alphabetic(c) || u_isdigit(UChar32(c));
}

// A cursor over UTF-8 text whose position is a byte offset. peek and next decode one code point,
// while eat and digits compare single bytes, so they only match ASCII.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  bool done() const { return pos_ >= s_.size(); }
  std::size_t pos() const { return pos_; }
  char32_t peek() const {
    std::size_t p = pos_;
    // Decodes from a copy of the position so the cursor does not move. At the end it returns NUL,
    // which no token rule accepts.
    return done() ? U'\0' : utf8_next(s_, p);
  }
  char32_t next() { return utf8_next(s_, pos_); }
  bool eat(char c) {
    if (done() || s_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  void skip_space() {
    while (!done() && is_white_space(peek())) next();
  }
  bool digits() {
    std::size_t start = pos_;
    while (!done() && is_ascii_digit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    return pos_ > start;
  }
  std::string_view since(std::size_t start) const { return s_.substr(start, pos_ - start); }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

// "^(" [ws] ["-"] digits [ws] ["/" [ws] digits] [ws] ")"
bool scan_parenthesised_power(Scanner& sc) {
  sc.skip_space();
  sc.eat('-');
  if (!sc.digits()) return false;
  sc.skip_space();
  if (sc.eat('/')) {
    sc.skip_space();
    if (!sc.digits()) return false;
  }
  sc.skip_space();
  return sc.eat(')');
}

// "^" ["-"] digits ["." digits]
bool scan_plain_power(Scanner& sc) {
  sc.eat('-');
  if (!sc.digits()) return false;
  // Works on a copy so the point is consumed only when digits follow it. "^2.5" becomes one token,
  // while in "^2." the "^2" is kept and the stray "." then fails the split.
  Scanner after_point = sc;
  if (after_point.eat('.') && after_point.digits()) sc = after_point;
  return true;
}

bool scan_power(Scanner& sc) {
  sc.next();  // "^"
  // An opening "(" selects the form that allows a fraction such as "^(-1/2)"; anything else must
  // be the plain form.
  return sc.eat('(') ? scan_parenthesised_power(sc) : scan_plain_power(sc);
}

bool scan_one(Scanner& sc) {
  sc.next();
  // A "1" is a token only at the end or before a character that cannot continue a number. "1/s"
  // gives "1", while "10" and "1.5" fail.
  return sc.done() || !continues_number(sc.peek());
}

void scan_symbol(Scanner& sc) {
  while (!sc.done() && is_symbol_char(sc.peek())) sc.next();
}

}  // namespace

// Each pass skips blanks and notes the start byte. It then consumes one token chosen by its first
// code point and copies the bytes since the start. Blanks inside "^( 2 )" stay in that token, and
// blank or empty text gives an empty list rather than nothing.
std::optional<std::vector<std::string>> split_unit_tokens(std::string_view text) {
  std::vector<std::string> tokens;
  Scanner sc(text);
  while (true) {
    sc.skip_space();
    if (sc.done()) return tokens;
    std::size_t start = sc.pos();
    char32_t c = sc.peek();
    if (c == U'(' || c == U')' || c == U'*' || c == U'/' || c == U'%') {
      sc.next();
    } else if (c == U'1') {
      if (!scan_one(sc)) return std::nullopt;
    } else if (c == U'^') {
      if (!scan_power(sc)) return std::nullopt;
    } else if (is_symbol_char(c)) {
      // Takes the longest run of symbol characters. "kgm" is one token, while "km/h" gives "km",
      // "/", "h".
      scan_symbol(sc);
    } else {
      return std::nullopt;
    }
    tokens.emplace_back(sc.since(start));
  }
}

}  // namespace qv
