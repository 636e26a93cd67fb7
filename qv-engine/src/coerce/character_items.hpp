#pragma once
// A text element of a list input that stands for a row or an edge: one Text
// item per character.
#include <string_view>
#include <vector>

#include "coerce/input_value.hpp"

namespace qv {

// One Text per code point ("12" gives "1" and "2"); a byte that is not valid
// UTF-8 stands alone.
std::vector<InputValue> character_items(std::string_view text);

}  // namespace qv
