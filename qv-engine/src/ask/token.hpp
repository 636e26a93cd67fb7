#pragma once
// One token of a question, a search query or a model text.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace qv::ask {

enum class TokenKind : std::uint8_t {
  Word,    // letters and digits starting with a letter
  Number,  // a decimal number, with its sign where one is taken
  List,    // a square-bracketed text or a parenthesised list of numbers
  Symbol,  // any other single character
};

struct Token {
  std::string lower;  // lower case; a parenthesised list keeps `raw`
  std::string raw;    // as written, after the typographic characters are evened out
  double value = std::numeric_limits<double>::quiet_NaN();  // a Number's value
  bool space_before = false;  // starts the text or follows white space
  TokenKind kind = TokenKind::Symbol;
};

}  // namespace qv::ask
