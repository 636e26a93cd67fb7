#pragma once
// The quick reader of plain documents, which json_parse tries first: objects,
// arrays, numbers, literals and strings of printable ASCII without escapes,
// nested a few levels, without a key repeated in one object, up to 64 KiB. A request
// written by a program is such a document. It builds the same value as the
// full reader; any other text (an escape, non-ASCII text, a repeated key, an
// error of any kind) gives nothing, and the full reader reads it.
#include <optional>
#include <string_view>
#include <variant>

#include "json/json.hpp"

namespace qv {

std::optional<JsonValue> json_parse_plain(std::string_view text);

// The full reader alone, for comparing the two.
std::variant<JsonValue, JsonParseError> json_parse_full(std::string_view text);

}  // namespace qv
