#pragma once
// Assigning texts into storage that usually holds them already: an answer is
// mostly built where the last answer of the same procedure was, and
// comparing a text costs less than copying it over itself.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace detail {

template <class Word>
[[gnu::always_inline]] inline Word load_word(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The first and the last `sizeof(Word)` bytes of each, which overlap when
// n is below twice the word: n bytes compared in two loads each, none
// read beyond the texts.
template <class Word>
[[gnu::always_inline]] inline bool same_ends(const char* a, const char* b, std::size_t n) {
  return ((load_word<Word>(a) ^ load_word<Word>(b)) |
          (load_word<Word>(a + n - sizeof(Word)) ^ load_word<Word>(b + n - sizeof(Word)))) == 0;
}

}  // namespace detail

// Symbols, units and kinds are a few letters, names and equations a few
// dozen: compared here by a few word loads rather than by a call. Inlined
// everywhere, since a call would cost more than the usual comparison.
[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8) {
    if (n <= 16) return detail::same_ends<std::uint64_t>(a.data(), b.data(), n);
    // The first 16 bytes and the last 16, which overlap below 32.
    if (n <= 32)
      return detail::same_ends<std::uint64_t>(a.data(), b.data(), 16) &&
             detail::same_ends<std::uint64_t>(a.data() + n - 16, b.data() + n - 16, 16);
    return std::memcmp(a.data(), b.data(), n) == 0;
  }
  if (n >= 4) return detail::same_ends<std::uint32_t>(a.data(), b.data(), n);
  if (n >= 2) return detail::same_ends<std::uint16_t>(a.data(), b.data(), n);
  return n == 0 || a[0] == b[0];
}

[[gnu::always_inline]] inline void reuse_text(std::string& field, std::string_view text) {
  if (!same_text(field, text)) field.assign(text);
}

inline void reuse_text(std::optional<std::string>& field, std::string_view text) {
  if (field)
    reuse_text(*field, text);
  else
    field.emplace(text);
}

inline void reuse_texts(std::vector<std::string>& field, const std::vector<std::string>& texts) {
  if (field.size() != texts.size()) field.resize(texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) reuse_text(field[k], texts[k]);
}

}  // namespace qv
