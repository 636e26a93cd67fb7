/*
 * Turns any text into Word, Number, List and Symbol tokens in one left-to-right pass. pre_pass
 * first decodes up to kMaxQuestionChars code points and evens out typographic characters, and
 * Tokenizer then scans that buffer with the cursor p_. At each non-blank position next_token
 * tries, in order, a parenthesised number list, a bracketed list, a number and a word, and falls
 * back to a one-character Symbol. A try that fails returns false and leaves p_ where it was.
 * Output stops at kMaxQuestionTokens, and list scans look at most kListLookAhead characters ahead,
 * so the work stays bounded.
 */
#include "ask/tokenize_question.hpp"

#include <string>

#include "ask/question_chars.hpp"
#include "num/decimal_double.hpp"
#include "num/decimal_text.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

// How far the bracket scans look ahead, and how many pieces a parenthesised
// list may have: bounds on the work per text.
constexpr std::size_t kListLookAhead = 4000;
constexpr std::size_t kMaxListPieces = 2000;

using Chars = std::u32string;

// Evens out the typographic characters people paste into questions.
Chars pre_pass(std::string_view text) {
  Chars out;
  std::size_t pos = 0;
  // The count caps decoded code points rather than output characters: U+2264 and U+2265 each
  // expand to two characters, so `out` can be longer than n.
  for (std::size_t n = 0; n < kMaxQuestionChars && pos < text.size(); ++n) {
    const char32_t c = utf8_next(text, pos);
    switch (c) {
      case 0x00A0: out += U' '; break;
      case 0x00B7: case 0x00D7: case 0x22C5: out += U'*'; break;
      case 0x2212: case 0x2013: case 0x2014: out += U'-'; break;
      case 0x2018: case 0x2019: out += U'\''; break;
      case 0x201C: case 0x201D: out += U'"'; break;
      case 0x2264: out += U"<="; break;
      case 0x2265: out += U">="; break;
      default: out += c;
    }
  }
  return out;
}

std::string to_utf8(const Chars& chars, std::size_t begin, std::size_t end) {
  std::string out;
  out.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    // ASCII is appended as a single byte, and every other code point is encoded by utf8_append.
    if (chars[i] < 0x80)
      out += static_cast<char>(chars[i]);
    else
      utf8_append(out, chars[i]);
  }
  return out;
}

bool is_ascii_alnum(char32_t c) {
  return is_ascii_digit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : s_(pre_pass(text)) {}

  std::vector<Token> run() {
    // The token cap is checked before each token, so a long text stops after exactly
    // kMaxQuestionTokens tokens and the rest is never scanned.
    while (out_.size() < kMaxQuestionTokens) {
      while (p_ < s_.size() && is_white_space(s_[p_])) ++p_;
      if (p_ >= s_.size()) break;
      next_token();
    }
    return std::move(out_);
  }

 private:
  char32_t at(std::size_t i) const { return i < s_.size() ? s_[i] : U'\0'; }
  bool has(std::size_t i) const { return i < s_.size(); }

  void emit(TokenKind kind, std::size_t begin, std::size_t end, double value, bool space_before) {
    Token t;
    t.raw = to_utf8(s_, begin, end);
    t.lower = lower_case(t.raw);
    t.value = value;
    t.space_before = space_before;
    t.kind = kind;
    out_.push_back(std::move(t));
  }

  void next_token() {
    // This is computed before any attempt runs, because each attempt moves p_.
    const bool space_before = p_ == 0 || is_white_space(s_[p_ - 1]);
    const char32_t c = s_[p_];
    // Lists are tried before numbers so "(1, 2)" becomes one List token instead of "(", 1, ",", 2,
    // ")". A "(" with nothing after it goes straight on.
    if (c == U'(' && has(p_ + 1) && parenthesised_list(space_before)) return;
    if (c == U'[' && bracketed_list(space_before)) return;
    if (number(space_before)) return;
    // Only a letter or "_" can start a word, so a leading digit has already been taken by
    // number().
    if (is_letter(c) || c == U'_') return word(space_before);
    // This also catches a "(" or "[" whose list scan failed.
    emit(TokenKind::Symbol, p_, p_ + 1, kNaN, space_before);
    ++p_;
  }

  // "(1, 2.5, 3)": two or more complete decimal numbers between commas.
  bool parenthesised_list(bool space_before) {
    std::size_t q = p_ + 1;
    const std::size_t limit = std::min(s_.size(), p_ + 1 + kListLookAhead);
    while (q < limit && s_[q] != U'(' && s_[q] != U')') ++q;
    if (q >= limit || s_[q] != U')') return false;
    std::vector<Chars> pieces;
    std::size_t start = p_ + 1;
    // Each comma ends a piece, and so does the ")" at q. "( 1 ,2.5 )" gives the pieces "1" and
    // "2.5" after trimming.
    for (std::size_t i = p_ + 1; i <= q; ++i) {
      if (i < q && s_[i] != U',') continue;
      if (pieces.size() == kMaxListPieces) return false;
      pieces.push_back(trimmed(start, i));
      start = i + 1;
    }
    // "(5)" is rejected here, so it comes out as Symbol "(", Number 5 and Symbol ")".
    if (pieces.size() < 2) return false;
    // The text is rebuilt with ", " between pieces, so "( 1 ,2 )" becomes "(1, 2)". `lower` keeps
    // this text without lower-casing.
    std::string text = "(";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (!is_list_number(pieces[k])) return false;
      if (k > 0) text += ", ";
      text += to_utf8(pieces[k], 0, pieces[k].size());
    }
    text += ")";
    Token t;
    t.raw = text;
    t.lower = std::move(text);
    t.space_before = space_before;
    t.kind = TokenKind::List;
    out_.push_back(std::move(t));
    p_ = q + 1;
    return true;
  }

  Chars trimmed(std::size_t begin, std::size_t end) const {
    while (begin < end && is_white_space(s_[begin])) ++begin;
    while (end > begin && is_white_space(s_[end - 1])) --end;
    return s_.substr(begin, end - begin);
  }

  static bool is_list_number(const Chars& piece) {
    std::string ascii;
    for (char32_t c : piece) {
      // Only ASCII digits, signs, "." and e/E pass, which makes char(c) exact. is_decimal_text
      // then judges the shape.
      if (!is_ascii_digit(c) && c != U'+' && c != U'-' && c != U'.' && c != U'e' && c != U'E') return false;
      ascii += char(c);
    }
    return is_decimal_text(ascii);
  }

  // "[...]" up to the bracket that closes the first, contents unexamined.
  bool bracketed_list(bool space_before) {
    const std::size_t limit = std::min(s_.size(), p_ + kListLookAhead + 1);
    std::size_t depth = 0;
    for (std::size_t q = p_; q < limit; ++q) {
      // Depth counts nesting, so "[[1,2],[3]]" closes at its last "]". An unclosed "[" within the
      // look-ahead returns false and becomes a Symbol.
      if (s_[q] == U'[') ++depth;
      if (s_[q] == U']' && --depth == 0) {
        emit(TokenKind::List, p_, q + 1, kNaN, space_before);
        p_ = q + 1;
        return true;
      }
    }
    return false;
  }

  // A sign belongs to the number after an opening or separating character,
  // so "x = -5" is negative while "2-3" is a subtraction.
  bool sign_taken() const {
    const char32_t c = s_[p_];
    if (c != U'+' && c != U'-') return false;
    // A sign is taken only before a digit or before "." followed by a digit: "-.5" qualifies, "-x"
    // does not.
    const bool digit_next = is_ascii_digit(at(p_ + 1)) || (at(p_ + 1) == U'.' && is_ascii_digit(at(p_ + 2)));
    if (!digit_next) return false;
    if (p_ == 0) return true;
    const char32_t prev = s_[p_ - 1];
    return is_white_space(prev) || std::u32string_view(U"([{,=:;<>").find(prev) != std::u32string_view::npos;
  }

  bool number(bool space_before) {
    const std::size_t s = sign_taken() ? 1 : 0;
    const char32_t c = s_[p_];
    // A number may start with a digit, a taken sign, or "." followed by a digit.
    if (!(is_ascii_digit(c) || s == 1 || (c == U'.' && is_ascii_digit(at(p_ + 1))))) return false;
    std::size_t e = p_ + s;
    while (is_ascii_digit(at(e))) ++e;
    // The fraction needs a digit after the dot, so "3." gives Number 3 and Symbol ".".
    if (at(e) == U'.' && is_ascii_digit(at(e + 1))) {
      ++e;
      while (is_ascii_digit(at(e))) ++e;
    }
    if (at(e) == U'e' || at(e) == U'E') {
      std::size_t x = e + 1;
      // The exponent is kept only if digits follow e/E and no letter follows those digits.
      // Otherwise e stays at the mantissa's end.
      if (at(x) == U'+' || at(x) == U'-') ++x;
      if (is_ascii_digit(at(x))) {
        while (is_ascii_digit(at(x))) ++x;
        // "3e2m" is 3 and the word "e2m", not 300 and "m".
        if (!(has(x) && is_letter(s_[x]))) e = x;
      }
    }
    const std::string raw = to_utf8(s_, p_, e);
    // The value comes from read_decimal_double on the exact text. If that gives nothing, the value
    // is NaN but the token is still a Number.
    emit(TokenKind::Number, p_, e, read_decimal_double(raw).value_or(kNaN), space_before);
    p_ = e;
    return true;
  }

  bool word_continues(std::size_t i) const {
    const char32_t c = s_[i];
    if (is_ascii_alnum(c) || c == U'_' || is_letter(c) || is_numeric(c)) return true;
    // A hyphen or apostrophe continues a word only before a letter: "well-known" and "don't" are
    // single words, while "x-2" is "x", "-" and 2.
    return (c == U'-' || c == U'\'') && has(i + 1) && is_letter(s_[i + 1]);
  }

  void word(bool space_before) {
    // The first character was already checked by next_token, so extension starts one past it.
    std::size_t e = p_ + 1;
    while (e < s_.size() && word_continues(e)) ++e;
    emit(TokenKind::Word, p_, e, kNaN, space_before);
    p_ = e;
  }

  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  Chars s_;
  std::size_t p_ = 0;
  std::vector<Token> out_;
};

}  // namespace

std::vector<Token> tokenize_question(std::string_view text) { return Tokenizer(text).run(); }

}  // namespace qv::ask
