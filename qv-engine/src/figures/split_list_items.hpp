#pragma once
// The items of a list typed as text ("A, B; C").
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

// The text cut at every ",", ";" and blank, each piece trimmed of white
// space, empty pieces left out, in text order.
std::vector<std::string> split_list_items(std::string_view text);

}  // namespace qv::figures
