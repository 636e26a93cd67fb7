/*
 * Indexes the text, then builds the value from its root; a refused text gives nothing.
 */
#include "json/direct_reader.hpp"

#include "json/json_index.hpp"

namespace qv {

std::optional<JsonValue> json_parse_direct(std::string_view text) {
  const std::optional<JsonIndex> index = JsonIndex::read(text);
  if (!index) return std::nullopt;
  return index->root().value();
}

}  // namespace qv
