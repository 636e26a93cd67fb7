/*
 * Pairs stated values with inputs greedily from a score matrix. Each pass takes the highest
 * positive cell among free rows and columns, ties going to the earliest row and then column, and
 * either pairs it or marks its row or column doubtful when a rival cell scaled by the margin beats
 * it. Doubtful and taken lines leave the search, so each pass retires at least one and rows plus
 * columns passes suffice.
 */
#include "ask/assign_values.hpp"

#include <cmath>

namespace qv::ask {

namespace {

enum class State { Free, Doubtful, Taken };

struct Best {
  std::size_t row = 0, column = 0;
  float score = 0.0f;
  bool found = false;
};

bool available(State s) { return s == State::Free; }

// The greatest score among the cells that `other` selects, never below 0;
// cells that are not numbers are ignored.
template <class Cells>
float runner_up(Cells cells) {
  float best = 0.0f;
  cells([&best](float v) {
    if (!std::isnan(v) && v > best) best = v;
  });
  return best;
}

}  // namespace

Assignment assign_values(const ScoreMatrix& matrix, float margin) {
  const std::size_t rows = matrix.size();
  const std::size_t columns = rows == 0 ? 0 : matrix.front().size();
  std::vector<State> row_state(rows, State::Free), column_state(columns, State::Free);
  Assignment a;
  for (std::size_t pass = 0; rows > 0 && columns > 0 && pass < rows + columns; ++pass) {
    Best best;
    for (std::size_t r = 0; r < rows; ++r) {
      if (!available(row_state[r])) continue;
      for (std::size_t c = 0; c < columns; ++c)
        if (available(column_state[c]) && matrix[r][c] > 0.0f && (!best.found || matrix[r][c] > best.score))
          best = {r, c, matrix[r][c], true};
    }
    if (!best.found) break;
    // The rival is sought across the whole row, taken or doubtful columns included. Example: row
    // [0.9, 0.5] with margin 2 gives 1.0, above 0.9, so the row turns doubtful; margin 1.5 gives
    // 0.75 and the column is tested next.
    const float in_row = runner_up([&](auto take) {
      for (std::size_t c = 0; c < columns; ++c)
        if (c != best.column) take(matrix[best.row][c]);
    }) * margin;
    if (in_row > best.score) {
      row_state[best.row] = State::Doubtful;
      continue;
    }
    const float in_column = runner_up([&](auto take) {
      for (std::size_t r = 0; r < rows; ++r)
        if (r != best.row) take(matrix[r][best.column]);
    }) * margin;
    if (in_column > best.score) {
      column_state[best.column] = State::Doubtful;
      continue;
    }
    row_state[best.row] = column_state[best.column] = State::Taken;
    a.pairs.emplace_back(best.row, best.column);
  }
  for (std::size_t r = 0; r < rows; ++r)
    if (row_state[r] != State::Taken) a.open_rows.push_back(r);
  for (std::size_t c = 0; c < columns; ++c)
    if (column_state[c] != State::Taken) a.open_columns.push_back(c);
  return a;
}

}  // namespace qv::ask
