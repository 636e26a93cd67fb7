#pragma once
// The engine loads an input type or a condition comparison written no way
// it knows, and then refuses every value of that input or holds the
// condition for none. In the bundled model data such a name is a slip of
// the build, so the model's loading looks for one.
#include <optional>
#include <string>

#include "pack/pack.hpp"

namespace qv::act {

// The first input of an unknown type or condition of an unknown comparison,
// in procedure order, described with the procedure's key and the text
// written; nothing when every name is known.
std::optional<std::string> unknown_type_or_comparison(const Pack& pack);

}  // namespace qv::act
