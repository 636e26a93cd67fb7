/*
 * Checks delimiter and matrix layout over the fixed metrics, where each character is 0.5 em wide
 * and an em is the size S. The fixture lays out a JSON tree in display style and reads positions
 * from the box's glyph runs and strokes. Around a low body a delimiter is a glyph; around a tall
 * one it becomes a stroke like those stretchy_delimiter builds. Matrices stack rows of cells in
 * aligned columns.
 */
#include <gtest/gtest.h>

#include "fixed_metrics.hpp"
#include "math/math_layout.hpp"

namespace qv::desk::math {
namespace {

using test_support::FixedMetrics;
using test_support::items_of;
using test_support::texts;
using test_support::tree;
using test_support::S;
using test_support::kTol;

class DelimitersAndMatrices : public ::testing::Test {
 protected:
  FixedMetrics metrics;
  MathContext ctx{metrics, 0xffffffffu};
  MathBox lay(std::string_view json, bool display = true) {
    return layout_math_node(ctx, tree(json), MathStyle{S, S, display});
  }
};

// Each paren is 0.5 em wide with 0.04 em of padding against the body. So x starts at 0.54 em, )
// starts at 1.08 em, and the box ends at 1.58 em.
TEST_F(DelimitersAndMatrices, LowBodyGetsGlyphDelimiters) {
  const MathBox box = lay(R"J(["d", "(", ")", ["i", "x"]])J");
  const auto t = texts(box);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "(");
  EXPECT_FLOAT_EQ(t[0].size, S);
  EXPECT_NEAR(t[1].top_left.x, 0.54f * S, kTol);
  EXPECT_NEAR(t[2].top_left.x, 1.08f * S, kTol);
  EXPECT_NEAR(box.width, 1.58f * S, kTol);
  EXPECT_TRUE(items_of<Stroke>(box).empty());
}

// Each curve is a 17-point stroke, 0.075 em thick and 0.45 em wide, with 0.1 em between curve and
// body. It reaches 0.08 em past the larger of the body's extents and a glyph's 0.74 em ascent or
// 0.22 em descent. The left curve bows in to 0.25 of its width at its middle point.
TEST_F(DelimitersAndMatrices, TallBodyGetsStretchedCurves) {
  const MathBox body = lay(R"J(["f", ["i", "a"], ["i", "b"]])J");
  const MathBox box = lay(R"J(["d", "(", ")", ["f", ["i", "a"], ["i", "b"]]])J");
  const auto strokes = items_of<Stroke>(box);
  ASSERT_EQ(strokes.size(), 2u);
  for (const Stroke& s : strokes) {
    ASSERT_EQ(s.points.size(), 17u);
    EXPECT_NEAR(s.points.front().y, -(std::max(body.ascent, 0.74f * S) + 0.08f * S), kTol);
    EXPECT_NEAR(s.points.back().y, std::max(body.descent, 0.22f * S) + 0.08f * S, kTol);
    EXPECT_NEAR(s.width, 0.075f * S, kTol);
  }
  const float w = 0.45f * S;
  EXPECT_NEAR(strokes[0].points[0].x, 0.7f * w, kTol);
  EXPECT_NEAR(strokes[0].points[8].x, 0.25f * w, kTol);
  EXPECT_NEAR(strokes[1].points[8].x, 0.45f * S + 0.1f * S + body.width + 0.1f * S + 0.75f * w, kTol);
  EXPECT_NEAR(box.width, 2 * w + 0.2f * S + body.width, kTol);
}

// An empty delimiter takes 0.05 em, and the usual 0.04 em padding follows it.
TEST_F(DelimitersAndMatrices, EmptyDelimiterIsANarrowSpace) {
  const MathBox box = lay(R"J(["d", "", "|", ["i", "x"]])J");
  EXPECT_NEAR(texts(box)[0].top_left.x, 0.05f * S + 0.04f * S, kTol);
}

// ⦀ has no drawn shape, so it stays a glyph even around a fraction.
TEST_F(DelimitersAndMatrices, ShapelessDelimiterStaysAGlyphAroundATallBody) {
  const MathBox box = lay(R"J(["d", "⦀", "⦀", ["f", ["i", "a"], ["i", "b"]]])J");
  EXPECT_TRUE(items_of<Stroke>(box).empty());
  const auto t = texts(box);
  EXPECT_EQ(t.front().text, "⦀");
  EXPECT_NEAR(t[1].top_left.x, 0.5f * S + 0.1f * S + 0.12f * S, kTol);  // numerator after the tall padding
}

// Every shape asked for gets 0.45 em of width and exactly the given ascent and descent. Point
// counts range from 2 for a bar to 49 for a brace, and ‖ is two strokes. At size 10 a paren's
// stroke is 1.3 thick.
TEST_F(DelimitersAndMatrices, DelimiterShapes) {
  struct Case {
    const char* text;
    std::size_t strokes, points;
  };
  for (const Case c : {Case{"[", 1, 4}, Case{"]", 1, 4}, Case{"⌈", 1, 3}, Case{"⌋", 1, 3}, Case{"|", 1, 2},
                       Case{"‖", 2, 2}, Case{"⟨", 1, 3}, Case{"⟩", 1, 3}, Case{"{", 1, 49}, Case{"}", 1, 49}}) {
    const MathBox box = stretchy_delimiter(ctx, c.text, 30, 10, S);
    const auto strokes = items_of<Stroke>(box);
    ASSERT_EQ(strokes.size(), c.strokes) << c.text;
    EXPECT_EQ(strokes[0].points.size(), c.points) << c.text;
    EXPECT_NEAR(box.width, 0.45f * S, kTol);
    EXPECT_EQ(box.ascent, 30);
    EXPECT_EQ(box.descent, 10);
  }
  const auto brace = items_of<Stroke>(stretchy_delimiter(ctx, "{", 30, 10, S))[0].points;
  const float w = 0.45f * S;
  EXPECT_NEAR(brace.front().x, 0.82f * w, kTol);
  EXPECT_NEAR(brace[24].x, 0.08f * w, kTol);  // the middle point
  EXPECT_NEAR(brace[12].x, 0.45f * w, kTol);
  EXPECT_FLOAT_EQ(items_of<Stroke>(stretchy_delimiter(ctx, "(", 5, 2, 10))[0].width, 1.3f);
}

// Where the glyph run of each cell starts, x in em, and its baseline y in em.
std::vector<std::pair<float, float>> cell_origins(const MathBox& box) {
  // The baseline is the glyph top plus 0.8 of its size, the first baseline the fixed metrics
  // report.
  std::vector<std::pair<float, float>> out;
  for (const auto& t : texts(box)) out.push_back({t.top_left.x / S, (t.top_left.y + 0.8f * t.size) / S});
  return out;
}

TEST_F(DelimitersAndMatrices, TwoByTwoMatrix) {
  const MathBox box = lay(R"J(["m", [[["i", "a"], ["i", "a"]], [["i", "a"], ["i", "a"]]], "(", ")"])J");
  // Rows 0.9 em high and 0.28 em apart: 2.08 em, centred 0.3 em up.
  EXPECT_NEAR(box.ascent, 0.06f * S + 1.34f * S, kTol);
  EXPECT_NEAR(box.descent, 0.06f * S + 0.74f * S, kTol);
  const auto cells = cell_origins(box);
  ASSERT_EQ(cells.size(), 4u);
  // The first cell follows the 0.45 em curve and 0.18 em of space. The second follows a 0.5 em
  // cell and a 0.8 em column gap, and each baseline sits 0.7 em below its row's top.
  EXPECT_NEAR(cells[0].first, 0.63f, kTol);
  EXPECT_NEAR(cells[1].first, 0.63f + 0.5f + 0.8f, kTol);
  EXPECT_NEAR(cells[0].second, -1.34f + 0.7f, kTol);
  EXPECT_NEAR(cells[2].second, -1.34f + 0.9f + 0.28f + 0.7f, kTol);
  EXPECT_NEAR(box.width, (0.45f + 0.18f + 1.8f + 0.18f + 0.45f) * S, kTol);
  EXPECT_EQ(items_of<Stroke>(box).size(), 2u);

  // A digit rises 0.74 em, above the 0.7 em floor of a row.
  const MathBox digits = lay(R"J(["m", [[["n", "1"], ["n", "0"]], [["n", "0"], ["n", "1"]]], "", ""])J");
  // Each digit row is then 0.94 em high, and with no delimiters no 0.06 em padding is added.
  EXPECT_NEAR(digits.ascent + digits.descent, (2 * 0.94f + 0.28f) * S, kTol);
}

// Four 0.5 em cells are laid out with each alignment string. With rl the gaps are 1.0 em inside
// each right-left pair and 0.5 em between pairs. l gives 1.0 em gaps, and r or c gives 0.8 em.
TEST_F(DelimitersAndMatrices, ColumnAlignmentAndGaps) {
  struct Case {
    const char* align;
    std::vector<float> starts;
  };
  const std::string row = R"J([["i", "a"], ["i", "a"], ["i", "a"], ["i", "a"]])J";
  for (const Case& c : {Case{"rl", {0, 1.5f, 2.0f, 3.5f}}, Case{"l", {0, 1.5f, 3.0f, 4.5f}},
                        Case{"r", {0, 1.3f, 2.6f, 3.9f}}, Case{"c", {0, 1.3f, 2.6f, 3.9f}}}) {
    const MathBox box = lay("[\"m\", [" + row + "], \"\", \"\", \"" + c.align + "\"]");
    const auto cells = cell_origins(box);
    ASSERT_EQ(cells.size(), 4u) << c.align;
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(cells[j].first, c.starts[j], kTol) << c.align << j;
    EXPECT_NEAR(box.width / S, c.starts.back() + 0.5f, kTol) << c.align;
  }
  // Right and left alignment inside columns of unequal width.
  const MathBox rl = lay(R"J(["m", [[["i", "a"], ["i", "b"]], [["i", "ccc"], ["i", "ddd"]]], "", "", "rl"])J");
  const auto cells = cell_origins(rl);
  EXPECT_NEAR(cells[0].first, 1.0f, kTol);  // right-aligned in a 1.5 em column
  EXPECT_NEAR(cells[1].first, 2.5f, kTol);  // left-aligned after the gap
  const MathBox centred = lay(R"J(["m", [[["i", "a"]], [["i", "ccc"]]], "", ""])J");
  EXPECT_NEAR(cell_origins(centred)[0].first, 0.5f, kTol);
}

// The 5 is not an array, yet it still counts as a row for height: three 0.9 em rows and two gaps.
// It adds no cell. The width takes each column's widest cell, 0.5 and 1.0 em, plus the 0.8 em gap.
TEST_F(DelimitersAndMatrices, UnequalRowsAndNoRows) {
  const MathBox ragged = lay(R"J(["m", [[["i", "a"]], [["i", "a"], ["i", "cc"]], 5], "", ""])J");
  EXPECT_NEAR(ragged.width, (0.5f + 0.8f + 1.0f) * S, kTol);
  EXPECT_EQ(texts(ragged).size(), 3u);
  EXPECT_NEAR(ragged.ascent + ragged.descent, (3 * 0.9f + 2 * 0.28f) * S, kTol);

  // A matrix with no rows stands 0.3 em above the baseline. Parens add 0.06 em each way, so they
  // run from 0.36 em above to 0.06 em below. Without parens the box has no width.
  const MathBox empty = lay(R"J(["m", [], "(", ")"])J");
  const auto strokes = items_of<Stroke>(empty);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_NEAR(strokes[0].points.front().y, -0.36f * S, kTol);
  EXPECT_NEAR(strokes[0].points.back().y, 0.06f * S, kTol);
  const MathBox bare = lay(R"J(["m", [], "", ""])J");
  EXPECT_NEAR(bare.ascent, 0.3f * S, kTol);
  EXPECT_EQ(bare.width, 0);
}

}  // namespace
}  // namespace qv::desk::math
