#pragma once
// Which quantity of a formula capability a request means by a name: its
// symbol, its kind ("speed"), kind and role ("speed/initial"), a label
// phrase of the model, or its description.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack.hpp"

namespace qv {

// The symbol's name, or nothing when the name fits no quantity or several.
std::optional<std::string> resolve_input_name(const std::vector<RelationSymbol>& symbols, const Pack& pack,
                                              std::string_view name);

}  // namespace qv
