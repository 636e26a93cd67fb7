#pragma once
// A matrix typed as text: "1 2; 3 4", "[[1, 2], [3, 4]]" or "[[1 2] [3 4]]".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The number of rows read_matrix_text gives and the number of items of its
// longest row, found without copying any item. The count stops at the first
// row past `max_rows` or with more than `max_row_items` items, so that an
// oversized matrix costs no more than its first rows.
struct MatrixTextShape {
  std::size_t rows = 0;
  std::size_t widest_row = 0;
};
MatrixTextShape matrix_text_shape(std::string_view text, std::size_t max_rows, std::size_t max_row_items);

// The rows, each a list of item texts (split_list_text of the row's text).
// Rows are not checked for equal length here.
std::vector<std::vector<std::string>> read_matrix_text(std::string_view text);

}  // namespace qv
