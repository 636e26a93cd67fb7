#pragma once
// Assigning texts into storage that usually holds them already: an answer is
// mostly built where the last answer of the same procedure was, and
// comparing a text costs less than copying it over itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline void reuse_text(std::string& field, std::string_view text) {
  if (field != text) field.assign(text);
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
