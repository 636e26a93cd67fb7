#pragma once
// A one-to-one placement of stated values (rows) on inputs (columns) from a
// matrix of scores, setting aside any value or input whose best match is
// not clearly better than its second.
#include <cstddef>
#include <utility>
#include <vector>

namespace qv::ask {

using ScoreMatrix = std::vector<std::vector<float>>;

struct Assignment {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (row, column), in the order made
  std::vector<std::size_t> open_rows;                      // ascending
  std::vector<std::size_t> open_columns;                   // ascending
};

// Greedy: the best free cell above 0 is paired unless another cell of its
// row, or of its column, times `margin` beats it; then that row or column is
// set aside. The column count is the first row's length.
Assignment assign_values(const ScoreMatrix& matrix, float margin);

}  // namespace qv::ask
