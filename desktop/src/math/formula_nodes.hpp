#pragma once
// Reading the parts of a formula tree node (a JSON array whose first element
// is its tag) without copying.
#include <string_view>

#include "json/json.hpp"

namespace qv::desk::math {

// The tag of a node; empty when the value is not a node.
std::string_view node_tag(const JsonValue& node);

// Argument i (1-based) of a node, or nullptr when absent.
const JsonValue* node_arg(const JsonValue& node, std::size_t i);

// Argument i as text; empty when absent or not a string.
std::string_view node_text(const JsonValue& node, std::size_t i);

// The row node ["g", [children...]].
JsonValue group_node(JsonArray children);

// The nesting depth of a value's arrays and objects, measured without
// recursion.
std::size_t nesting_depth(const JsonValue& value);

// Unicode characters in UTF-8 text.
std::size_t char_count(std::string_view text);

}  // namespace qv::desk::math
