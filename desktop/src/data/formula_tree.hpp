#pragma once
// The formula tree of the manifest's equations and conditions: a node is a
// JSON array whose first element is its tag. Validation runs before every
// layout, so it allocates nothing on success.
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace qv::desk {

// Nothing when the tree is valid; otherwise the first fault, depth first and
// left to right.
std::optional<std::string> validate_math_tree(const JsonValue& node);

// The fault of a space node: "s: em".
std::string math_space_error();

// The row node ["g", [children...]].
JsonValue group_node(std::vector<JsonValue> children);

}  // namespace qv::desk
