#include <algorithm>

#include "math/math_layout.hpp"

namespace qv::desk::math {

namespace {

enum class Align { Left, Right, Centre };

struct ColumnRule {
  Align align;
  bool gap_after;  // before the last column only
};

// "l" left-aligns every column. "rl" right-aligns even columns, with a gap after them, and
// left-aligns odd columns, with no gap after them. Anything else centres.
ColumnRule column_rule(std::string_view align, std::size_t column) {
  if (align == "l") return {Align::Left, true};
  if (align == "rl") return column % 2 == 0 ? ColumnRule{Align::Right, true} : ColumnRule{Align::Left, false};
  return {Align::Centre, true};
}

// Column gaps are 1 em for "l" and "rl", and 0.8 em otherwise.
float gap_width(std::string_view align, float s) {
  if (align == "l" || align == "rl") return s;
  return 0.8f * s;
}

}  // namespace

MathBox layout_matrix(const MathContext& ctx, const JsonValue& rows, std::string_view open, std::string_view close,
                      std::string_view align, const MathStyle& style) {
  const float s = style.size;
  const MathStyle cell_style{s, style.base_size, false};
  std::vector<std::vector<MathBox>> cells;
  std::size_t columns = 0;
  // A rows value that is not an array gives an empty grid. A row that is not an array becomes a
  // row with no cells, which still takes a row's minimum height.
  if (rows.is_array()) {
    for (const JsonValue& row : rows.as_array()) {
      std::vector<MathBox>& laid = cells.emplace_back();
      if (row.is_array())
        for (const JsonValue& cell : row.as_array()) laid.push_back(layout_math_node(ctx, cell, cell_style));
      // Rows may be ragged: columns is the length of the longest row, and shorter rows leave their
      // last columns empty.
      columns = std::max(columns, laid.size());
    }
  }
  std::vector<float> column_width(columns, 0.0f), row_ascent, row_descent;
  for (const auto& row : cells) {
    // Every row reaches at least 0.7 em up and 0.2 em down.
    float a = 0.7f * s, d = 0.2f * s;
    for (std::size_t j = 0; j < row.size(); ++j) {
      column_width[j] = std::max(column_width[j], row[j].width);
      a = std::max(a, row[j].ascent);
      d = std::max(d, row[j].descent);
    }
    row_ascent.push_back(a);
    row_descent.push_back(d);
  }
  const float row_gap = 0.28f * s;
  float H = 0;
  for (std::size_t r = 0; r < cells.size(); ++r) H += row_ascent[r] + row_descent[r];
  if (!cells.empty()) H += (cells.size() - 1) * row_gap;
  // T places the top so the block's middle lies 0.3 em above the baseline. For example, two rows
  // of 0.9 em each with a 0.28 em gap give H = 2.08 em and T = 1.34 em.
  const float T = 0.3f * s + H / 2;

  std::vector<float> column_x(columns, 0.0f);
  float x = 0;
  for (std::size_t j = 0; j < columns; ++j) {
    column_x[j] = x;
    x += column_width[j];
    // There is no gap after the last column, so x ends as the grid width.
    if (j + 1 < columns && column_rule(align, j).gap_after) x += gap_width(align, s);
  }
  MathBox body;
  float y = -T;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const float baseline = y + row_ascent[r];
    for (std::size_t j = 0; j < cells[r].size(); ++j) {
      MathBox& cell = cells[r][j];
      const float spare = column_width[j] - cell.width;
      const Align a = column_rule(align, j).align;
      // Leftover column width goes entirely after a left-aligned cell, entirely before a
      // right-aligned one, or half on each side.
      const float dx = column_x[j] + (a == Align::Left ? 0.0f : a == Align::Right ? spare : spare / 2);
      place_box(body, std::move(cell), dx, baseline);
    }
    y += row_ascent[r] + row_descent[r] + row_gap;
  }
  body.width = x;
  // The extents cover at least the whole grid, even when the cells are shorter than the row
  // minimums.
  body.ascent = std::max(body.ascent, T);
  body.descent = std::max(body.descent, H - T);
  if (open.empty() && close.empty()) return body;

  MathBox box;
  float cursor = 0;
  // Brackets reach 0.06 em past the grid. The 0.18 em spacing is added on both sides even when
  // only one bracket is present.
  const float reach_up = body.ascent + 0.06f * s, reach_down = body.descent + 0.06f * s;
  if (!open.empty()) {
    MathBox d = stretchy_delimiter(ctx, open, reach_up, reach_down, s);
    cursor = d.width;
    place_box(box, std::move(d), 0, 0);
  }
  cursor += 0.18f * s;
  const float body_width = body.width;
  place_box(box, std::move(body), cursor, 0);
  cursor += body_width + 0.18f * s;
  if (!close.empty()) {
    MathBox d = stretchy_delimiter(ctx, close, reach_up, reach_down, s);
    const float width = d.width;
    place_box(box, std::move(d), cursor, 0);
    cursor += width;
  }
  box.width = cursor;
  return box;
}

}  // namespace qv::desk::math
