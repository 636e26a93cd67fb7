/*
 * Splits a text into one Text input per UTF-8 character; each item is the bytes that utf8_next
 * steps over from where the character starts.
 */
#include "coerce/character_items.hpp"

#include "text/unicode.hpp"

namespace qv {

std::vector<InputValue> character_items(std::string_view text) {
  std::vector<InputValue> items;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    utf8_next(text, pos);
    items.push_back(InputValue::text(std::string(text.substr(start, pos - start))));
  }
  return items;
}

}  // namespace qv
