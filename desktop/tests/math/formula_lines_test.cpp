/*
 * Checks how layout_equation_lines breaks an equation row at its wide spaces into lines and
 * shrinks lines that still overflow, how layout_condition scales a condition, how
 * equation_segments splits a row, and that over-deep trees are refused. The fixture pairs
 * FixedMetrics with one MathContext and lays out JSON trees at a given width. With fixed metrics,
 * widths are easy to add up: a letter is 10.5 wide at size 21, and a space of n em is n times 21.
 */
#include "math/formula_lines.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fixed_metrics.hpp"
#include "math/math_layout.hpp"

namespace qv::desk::math {
namespace {

using test_support::FixedMetrics;
using test_support::tree;
using test_support::kTol;

class FormulaLines : public ::testing::Test {
 protected:
  FixedMetrics metrics;
  MathContext ctx{metrics, 0xffffffffu};
  // Records a failure and returns no lines when layout fails, so the caller's size assertion then
  // stops the test.
  std::vector<FormulaLine> lines(std::string_view json, float available) {
    auto out = layout_equation_lines(ctx, tree(json), available);
    EXPECT_TRUE(out);
    return out ? std::move(*out) : std::vector<FormulaLine>{};
  }
};

// Identifiers are 10.5 per letter at 21.
constexpr const char* kThreePieces =
    R"J(["g", [["i", "aaaa"], ["s", 1.0], ["i", "bbbb"], ["s", 0.25], ["i", "cc"]]])J";

TEST_F(FormulaLines, FittingEquationIsOneLine) {
  const auto out = lines(kThreePieces, 500);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FLOAT_EQ(out[0].size, 21.0f);
  EXPECT_NEAR(out[0].box.width, 42 + 21 + 42 + 5.25f + 21, kTol);
}

// 131.25 does not fit in 100, so the row breaks at the 1.0 em space and never at the 0.25 one:
// "aaaa" alone is 42, then "bbbb", the small space and "cc" make 68.25.
TEST_F(FormulaLines, WideSpacesBreakAndSmallOnesNever) {
  for (float available : {100.0f, 50.0f}) {  // 50 is raised to the 80 floor
    const auto out = lines(kThreePieces, available);
    ASSERT_EQ(out.size(), 2u) << available;
    EXPECT_NEAR(out[0].box.width, 42, kTol);
    EXPECT_NEAR(out[1].box.width, 42 + 5.25f + 21, kTol);
  }
  // Spaces of 0.17 and 0.28 em never break: 105 + 105 plus the space overflows 170, so the single
  // line shrinks below size 21 to exactly 170 wide.
  for (const char* space : {"0.17", "0.28"}) {
    const std::string json = std::string("[\"g\", [[\"i\", \"aaaaaaaaaa\"], [\"s\", ") + space + "], [\"i\", \"bbbbbbbbbb\"]]]";
    const auto out = lines(json, 170);
    ASSERT_EQ(out.size(), 1u) << space;
    EXPECT_LT(out[0].size, 21.0f);
    EXPECT_NEAR(out[0].box.width, 170, kTol);
  }
}

// The pieces total 21 + 42 + 21 + 21 + 105 = 210, which overflows 150. The 2.0 em space is
// narrowed to one em (21) when "aa" and "bb" share a line, and "cccccccccc" (105) goes on the next
// line.
TEST_F(FormulaLines, JoinedSegmentsAreOneEmApart) {
  const auto out = lines(R"J(["g", [["i", "aa"], ["s", 2.0], ["i", "bb"], ["s", 1.0], ["i", "cccccccccc"]]])J", 150);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0].box.width, 21 + 21 + 21, kTol);
  EXPECT_NEAR(out[1].box.width, 105, kTol);
}

// The 30-letter line is 315 wide and cannot reach 100. Its size stops at 0.7 × 21 = 14.7, so it
// stays 220.5 wide.
TEST_F(FormulaLines, OverwideLinesShrinkToSeventyPercent) {
  const auto out = lines(R"J(["g", [["i", "aa"], ["s", 1.0], ["i", "cccccccccccccccccccccccccccccc"]]])J", 100);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[0].size, 21.0f);
  EXPECT_NEAR(out[1].size, 14.7f, kTol);
  EXPECT_NEAR(out[1].box.width, 315 * 0.7f, 0.01f);

  // The fraction is 105 plus 0.24 em wide, 110.04 in all, so 80 / 110.04 ≈ 0.727 scales the size
  // to about 15.27, above the 0.7 floor. A lone 105-wide identifier at 100 shrinks to size 20.
  const auto single = lines(R"J(["f", ["i", "aaaaaaaaaa"], ["n", "1"]])J", 80);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_NEAR(single[0].size, std::max(80.0f / (105 + 0.24f * 21), 0.7f) * 21, kTol);
  const auto slightly = lines(R"J(["i", "aaaaaaaaaa"])J", 100);
  ASSERT_EQ(slightly.size(), 1u);
  EXPECT_NEAR(slightly[0].size, 20.0f, kTol);
  EXPECT_NEAR(slightly[0].box.width, 100.0f, kTol);
}

// A node that is not a row is one segment. A leading space is kept and a trailing one dropped. The
// row breaks at the 0.99 space, and the 0.98 space after it leads the second segment.
TEST_F(FormulaLines, SegmentsOfARow) {
  EXPECT_EQ(equation_segments(tree(R"J(["i", "x"])J")).size(), 1u);
  const auto lead = equation_segments(tree(R"J(["g", [["s", 1.0], ["i", "x"], ["s", 2.0]]])J"));
  ASSERT_EQ(lead.size(), 1u);
  EXPECT_EQ(json_write(lead[0]), R"J(["g",[["s",1.0],["i","x"]]])J");
  const auto split = equation_segments(tree(R"J(["g", [["i", "x"], ["s", 0.99], ["s", 0.98], ["i", "y"]]])J"));
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(json_write(split[1]), R"J(["g",[["s",0.98],["i","y"]]])J");
}

// A condition starts at size 15.5, where the 20 em space is 310 wide. At 200 the fit would be
// 10.0, so the size stops at three quarters, 11.625. At 280 it is 280 / 310 × 15.5 = 14.0.
TEST_F(FormulaLines, ConditionsShrinkToThreeQuarters) {
  auto narrow = layout_condition(ctx, tree(R"J(["s", 20])J"), 200);  // 310 wide at 15.5
  ASSERT_TRUE(narrow);
  EXPECT_FLOAT_EQ(narrow->size, 11.625f);
  auto fitting = layout_condition(ctx, tree(R"J(["s", 20])J"), 280);
  ASSERT_TRUE(fitting);
  EXPECT_NEAR(fitting->size, 14.0f, kTol);
  auto small = layout_condition(ctx, tree(R"J(["g", [["i", "n"], ["o", ">"], ["n", "0"]]])J"), 300);
  ASSERT_TRUE(small);
  EXPECT_FLOAT_EQ(small->size, 15.5f);
  // The letters are 0.5 em each, and the relation ">" has 0.28 em on each side.
  EXPECT_NEAR(small->box.width, 15.5f * (0.5f + 0.28f + 0.5f + 0.28f + 0.5f), kTol);
}

// A tree nested far deeper than any document can be: built in code, it is
// refused as a whole, and laying it out directly still returns.
JsonValue nested(std::size_t depth, const char* tag) {
  JsonValue node = tree(R"J(["i", "x"])J");
  for (std::size_t i = 0; i < depth; ++i) {
    JsonArray outer;
    outer.push_back(JsonValue::string(tag));
    // A "g" node wraps the tree as its only child. Any other tag takes it as the first operand,
    // with "2" as the second.
    if (std::string_view(tag) == "g") {
      JsonArray children;
      children.push_back(std::move(node));
      outer.push_back(JsonValue::array(std::move(children)));
    } else {
      outer.push_back(std::move(node));
      outer.push_back(tree(R"J(["n", "2"])J"));
    }
    node = JsonValue::array(std::move(outer));
  }
  return node;
}

// At depth 10000 the three entry points return nothing for every tag, while layout_math_node still
// returns a finite width. A depth of 40 is accepted.
TEST_F(FormulaLines, DeepTreesFallBackWithoutCrashing) {
  for (const char* tag : {"g", "^", "f"}) {
    const JsonValue deep = nested(10000, tag);
    EXPECT_FALSE(layout_formula(ctx, deep, 21.0f)) << tag;
    EXPECT_FALSE(layout_equation_lines(ctx, deep, 300)) << tag;
    EXPECT_FALSE(layout_condition(ctx, deep, 300)) << tag;
    const MathBox box = layout_math_node(ctx, deep, MathStyle{21, 21, true});
    EXPECT_TRUE(std::isfinite(box.width)) << tag;
  }
  EXPECT_TRUE(layout_formula(ctx, nested(40, "g"), 21.0f));
}

}  // namespace
}  // namespace qv::desk::math
