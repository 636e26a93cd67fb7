#pragma once
// The reader of well-formed documents of any size, which json_parse tries
// first: it indexes the text (JsonIndex), which checks it
// whole, and then builds the value from the index, each node in the place
// where it stays. It reads what the full reader reads into the same value;
// a text it does not index gives nothing, and the full reader reads it (and
// words its error).
#include <optional>
#include <string_view>
#include <variant>

#include "json/json.hpp"

namespace qv {

std::optional<JsonValue> json_parse_direct(std::string_view text);

// The full reader alone, for comparing the two.
std::variant<JsonValue, JsonParseError> json_parse_full(std::string_view text);

}  // namespace qv
