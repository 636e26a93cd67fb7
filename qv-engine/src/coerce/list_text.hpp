#pragma once
// A list typed as text: "[1, 2, 3]", "1 2 3", "1;2;3".
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The item texts: the trimmed text, without one enclosing pair of brackets,
// split at every run of white space, "," and ";". Inner brackets stay, so
// "[[1, 2]]" gives "[1" and "2]".
std::vector<std::string> split_list_text(std::string_view text);

// The number of items split_list_text gives, found without copying any, so
// that a list too long for its input is refused at the cost of one pass.
std::size_t count_list_items(std::string_view text);

}  // namespace qv
