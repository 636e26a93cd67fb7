/*
 * Token and text comparisons for form matching. Symbol-like words are told apart by their case,
 * number tokens compare by relative closeness, and every other token compares by its raw text.
 */
#include "ask/form_token_tests.hpp"

#include <algorithm>
#include <cmath>

#include "ask/question_chars.hpp"
#include "ask/stop_words.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

bool symbol_like_word(const Token& token) {
  if (token.kind != TokenKind::Word || is_stop_word(token.lower)) return false;
  if (utf8_length(token.raw) < 3) return true;
  // The first character is skipped, so a capital that only starts a sentence ("Rate") does not
  // make a word symbol-like.
  std::size_t pos = 0;
  utf8_next(token.raw, pos);
  while (pos < token.raw.size())
    if (is_upper_case(utf8_next(token.raw, pos))) return true;
  return false;
}

std::string strip_white_space(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = utf8_next(text, pos);
    if (!is_white_space(c)) utf8_append(out, c);
  }
  return out;
}

bool close_values(double a, double b, double tolerance) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  // The 1e-300 floor keeps the bound positive when both values are zero, so 0 and 0 agree. For 0
  // and 1e-12, the bound is 1e-9 * 1e-12 and they differ.
  return std::fabs(a - b) <= tolerance * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

bool same_token_sequence(std::span<const Token> a, std::span<const Token> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool numbers = a[i].kind == TokenKind::Number && b[i].kind == TokenKind::Number;
    if (numbers ? !close_values(a[i].value, b[i].value) : a[i].raw != b[i].raw) return false;
  }
  return true;
}

}  // namespace qv::ask
