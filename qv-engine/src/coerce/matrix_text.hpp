#pragma once
// A matrix typed as text: "1 2; 3 4", "[[1, 2], [3, 4]]" or "[[1 2] [3 4]]".
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The rows, each a list of item texts (split_list_text of the row's text).
// Rows are not checked for equal length here.
std::vector<std::vector<std::string>> read_matrix_text(std::string_view text);

}  // namespace qv
