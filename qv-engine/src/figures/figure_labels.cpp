/*
 * Cuts, capitalises and lower-cases short label texts character by character, stepping through
 * UTF-8 with utf8_next so that no cut splits a multi-byte character. The three shortening
 * functions share byte_offset to turn a character count into a byte position. The case functions
 * either map the first character wholesale, or, in lowercase_first_word, first check that the
 * leading word is one capital followed only by lower-case letters. computed_title chains the
 * trimmed cut, the capitalisation and the first-word lower-casing into one sentence.
 */
#include "figures/figure_labels.hpp"

#include <unicode/uchar.h>

#include "text/ascii_case.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// Byte offset of the n-th character (the size when the text is shorter).
std::size_t byte_offset(std::string_view text, std::size_t n) {
  // Stops at the end of the text, so an n past the length yields text.size(). For example, "héllo"
  // with n = 2 gives 3, because é takes two bytes.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i) utf8_next(text, pos);
  return pos;
}

// Only the first character is mapped, and a full mapping may turn it into several characters; the
// rest is copied byte for byte. An empty text stays empty.
std::string first_char_mapped(std::string_view text, std::string (*map)(std::string_view)) {
  if (text.empty()) return std::string();
  std::size_t pos = 0;
  utf8_next(text, pos);
  return map(text.substr(0, pos)) + std::string(text.substr(pos));
}

// ASCII letters are decided without the ICU lookup; every other code point goes by ICU's Uppercase
// or Lowercase property.
bool is_upper(char32_t cp) { return (cp >= U'A' && cp <= U'Z') || u_hasBinaryProperty(cp, UCHAR_UPPERCASE); }
bool is_lower(char32_t cp) { return (cp >= U'a' && cp <= U'z') || u_hasBinaryProperty(cp, UCHAR_LOWERCASE); }

}  // namespace

std::string shorten_label(std::string_view text, std::size_t n) {
  if (utf8_length(text) <= n) return std::string(text);
  // The cut leaves room for the three dots: n = 10 on a 15-character text keeps 7 characters plus
  // "...", 10 in all. For n below 3 nothing is kept and the result is "..." alone.
  return std::string(text.substr(0, byte_offset(text, n >= 3 ? n - 3 : 0))) + "...";
}

std::string shorten_label_trimmed(std::string_view text, std::size_t n) {
  if (utf8_length(text) <= n) return std::string(text);
  std::string_view kept = text.substr(0, byte_offset(text, n >= 3 ? n - 3 : 0));
  // Each pass finds the start byte of the last character by skipping UTF-8 continuation bytes
  // (10xxxxxx), decodes it, and drops it only if it is white space. For "Net  value of it" with n
  // = 8, the kept "Net  " shrinks to "Net", giving "Net...".
  while (!kept.empty()) {
    // Step back over one character and drop it while it is white space.
    std::size_t start = kept.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(kept[start]) & 0xC0) == 0x80) --start;
    std::size_t pos = start;
    if (!is_white_space(utf8_next(kept, pos))) break;
    kept = kept.substr(0, start);
  }
  return std::string(kept) + "...";
}

std::string shorten_label_left(std::string_view text, std::size_t n) {
  const std::size_t count = utf8_length(text);
  if (count <= n) return std::string(text);
  const std::size_t keep = n >= 2 ? n - 2 : 0;
  // keep counts characters from the end, so the cut starts at character count - keep. A
  // 12-character text with n = 6 keeps its last 4 characters after "..", 6 in all.
  return ".." + std::string(text.substr(byte_offset(text, count - keep)));
}

std::string capitalize_first(std::string_view text) { return first_char_mapped(text, to_upper_full); }

std::string lowercase_first_word(std::string_view text) {
  std::size_t pos = 0;
  std::size_t word_start = text.size();
  // Finds the byte where the first non-white-space character begins. An empty or all-blank text
  // leaves word_start at text.size() and is returned unchanged.
  while (pos < text.size()) {
    const std::size_t at = pos;
    if (!is_white_space(utf8_next(text, pos))) {
      word_start = at;
      break;
    }
  }
  if (word_start >= text.size()) return std::string(text);
  pos = word_start;
  const char32_t first = utf8_next(text, pos);
  const std::size_t after_first = pos;
  // Every character after the capital, up to white space or the end, must be lower-case. A digit
  // or a second capital keeps the text as it is, so "NPV" and "X2" stay.
  if (!is_upper(first)) return std::string(text);
  std::size_t count = 1;
  while (pos < text.size()) {
    std::size_t next = pos;
    const char32_t cp = utf8_next(text, next);
    if (is_white_space(cp)) break;
    if (!is_lower(cp)) return std::string(text);
    ++count;
    pos = next;
  }
  // A lone capital such as "A" or "I" is not lower-cased.
  if (count < 2) return std::string(text);
  // Only the first character's bytes are mapped; leading white space and the rest are copied, so "
  // Accumulated value" becomes "  accumulated value".
  return std::string(text.substr(0, word_start)) + to_lower_full(text.substr(word_start, after_first - word_start)) +
         std::string(text.substr(after_first));
}

std::string lowercase_first_char(char32_t first, std::string_view rest) {
  std::string out;
  if (first >= U'A' && first <= U'Z') {
    out.push_back(static_cast<char>(first - U'A' + U'a'));
  } else if (first >= 0xC0) {
    std::string one;
    utf8_append(one, first);
    out = to_lower_full(one);
  } else {
    utf8_append(out, first);
  }
  return out + std::string(rest);
}

std::string strip_paren_suffix(std::string_view text) {
  // Only a text ending in ")" is cut, at the last " (" anywhere in it. "Rate (per year)" gives
  // "Rate"; "f(x)" has no " (" and is returned whole.
  if (text.empty() || text.back() != ')') return std::string(text);
  const std::size_t open = text.rfind(" (");
  if (open == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, open));
}

std::string computed_title(std::string_view text) {
  // The text is cut to 70 characters first. The "the " test then folds ASCII case on the first
  // four bytes, so "The sum" becomes "The sum, as computed" and "Net value" becomes "The computed
  // net value".
  const std::string t = shorten_label_trimmed(text, 70);
  if (equals_ascii_folded(std::string_view(t).substr(0, 4), "the ")) return capitalize_first(t) + ", as computed";
  return "The computed " + lowercase_first_word(t);
}

}  // namespace qv::figures
