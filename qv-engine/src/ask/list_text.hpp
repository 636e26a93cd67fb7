#pragma once
// List values written in questions and documented inputs: "[1, 2, 3]",
// "(1, 2)", "[[1, 2], [3, 4]]".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace qv::ask {

// Elements of one list, and levels of lists counting the outer one.
inline constexpr std::size_t kMaxListElements = 2000;
inline constexpr std::size_t kMaxListDepth = 3;

// A JSON array of numbers and arrays within the limits above, or nothing.
// The text is read as JSON, else by the loose reader (which also takes a
// final comma and writes its numbers as the JSON writer writes doubles).
std::optional<JsonValue> parse_list_text(std::string_view text);

// The loose reader alone, from `pos` (advanced past the list); `depth` starts
// at 0 and stops the nesting beyond three levels.
std::optional<JsonValue> read_loose_list(std::u32string_view chars, std::size_t& pos, std::size_t depth = 0);

// "[" + text + "]".
std::string in_brackets(std::string_view text);

// 1 plus the depth of the first element when that is an array.
std::size_t list_depth(const JsonValue& array);

// Numbers that are close, or arrays of the same length whose elements are.
bool lists_equal(const JsonValue& a, const JsonValue& b);

}  // namespace qv::ask
