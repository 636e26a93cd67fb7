#pragma once
// Assigning texts into storage that usually holds them already: an answer is
// mostly built where the last answer of the same procedure was, and
// comparing a text costs less than copying it over itself.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Symbols and units are a few letters: compared here by a short loop rather
// than by a call. Inlined everywhere, since a call would cost more than the
// usual comparison.
[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() <= 8) {
    for (std::size_t k = 0; k < a.size(); ++k)
      if (a[k] != b[k]) return false;
    return true;
  }
  return std::memcmp(a.data(), b.data(), a.size()) == 0;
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
