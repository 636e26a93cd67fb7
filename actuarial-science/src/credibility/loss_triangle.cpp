#include "credibility/loss_triangle.hpp"

#include <cstdint>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// A triangle has up to 900 cells: a message is made only when it is shown.
void require_of_cell(bool condition, const char* message) {
  if (!condition) require(false, message);
}

// Cells are scanned in row-major order, each tested for being a number
// before its position is looked at.
void check_cell(const V& c, const V& j, const V& n, const V& i) {
  require_of_cell(finite(c), "every cell must be a number");
  if (j < n - i) {
    require_of_cell(0 < c, "every known cumulative amount must be positive");
  } else {
    require_of_cell(c == 0, "the cells below the latest diagonal must be written as 0");
  }
}

}  // namespace

V check_triangle(const V& T) {
  V n = len(T);
  require(2 <= n && n <= 30, "the triangle needs between 2 and 30 origin years");
  const std::int64_t rows = to_i64(n);
  for (std::int64_t row = 0; row < rows; ++row) {
    const V i(row);
    require(len(T[i]) == n, "the triangle must be square (unknown cells written as 0)");
    for (std::int64_t column = 0; column < rows; ++column) {
      const V j(column);
      check_cell(T[i][j], j, n, i);
    }
  }
  return n;
}

void check_origin_premiums(const V& P, const V& n) {
  require(len(P) == n, "give one premium (exposure) for every origin year");
  for (V p : iterate(P)) require(finite(p) && 0 < p, "every premium must be positive");
}

void check_expected_loss_ratio(const V& elr) {
  require(finite(elr) && 0 < elr && elr <= 5, "the expected loss ratio must lie between 0 and 500%");
}

}  // namespace qv::act
