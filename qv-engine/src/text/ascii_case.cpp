/*
 * Folds byte by byte with ascii_lower, so lengths never change and a size mismatch settles the
 * comparison at once.
 */
#include "text/ascii_case.hpp"

namespace qv {

std::string to_ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

bool equals_ascii_folded(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ascii_lower(text[i]) != lower_word[i]) return false;
  return true;
}

}  // namespace qv
