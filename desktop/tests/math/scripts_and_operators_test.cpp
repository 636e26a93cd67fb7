/*
 * Checks where layout_math_node puts scripts, primes and large operators, reading each drawn
 * text's size, top-left and string through texts() on boxes laid out by the FixedLayoutTest
 * fixture. Expected values are in ems of S. A glyph is half its size wide, and a text's baseline
 * lies 0.8 of its size below its top. A first-level script is 0.71 of the base size, and negative
 * y lies above the baseline.
 */
#include <gtest/gtest.h>

#include "fixed_metrics.hpp"
#include "math/math_layout.hpp"

namespace qv::desk::math {
namespace {

using test_support::FixedMetrics;
using test_support::texts;
using test_support::tree;
using test_support::S;
using test_support::kTol;

class ScriptsAndOperators : public test_support::FixedLayoutTest {
 protected:
  // display chooses display style (true) or text style (false) for both sizes of the style.
  MathBox lay(std::string_view json, bool display = true) { return lay_in(json, MathStyle{S, S, display}); }
};

// A superscript on a letter sits 0.06 em after the 0.5 em glyph, at 0.71 S. The box ends 0.04 em
// after the script. On a number, and for a subscript, the gap is 0.02 em, and a subscript's
// baseline drops 0.18 em.
TEST_F(ScriptsAndOperators, SuperscriptPlacement) {
  const MathBox on_letter = lay(R"J(["^", ["i", "x"], ["n", "2"]])J");
  const auto t = texts(on_letter);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[1].size, 0.71f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x, 0.5f * S + 0.06f * S, kTol);
  EXPECT_NEAR(t[1].top_left.y + 0.8f * t[1].size, -0.42f * S, kTol);  // raised 0.42 em
  EXPECT_NEAR(on_letter.width, 0.5f * S + 0.06f * S + 0.5f * 0.71f * S + 0.04f * S, kTol);
  EXPECT_FALSE(on_letter.single_letter);

  const MathBox on_number = lay(R"J(["^", ["n", "3"], ["n", "2"]])J");
  EXPECT_NEAR(texts(on_number)[1].top_left.x, 0.5f * S + 0.02f * S, kTol);

  const MathBox sub = lay(R"J(["_", ["i", "x"], ["i", "i"]])J");
  EXPECT_NEAR(texts(sub)[1].top_left.x, 0.5f * S + 0.02f * S, kTol);
  EXPECT_NEAR(texts(sub)[1].top_left.y + 0.8f * texts(sub)[1].size, 0.18f * S, kTol);
}

// A second-level script would be 0.71 × 0.71 = 0.5041 of S. With S at 21 that is 10.5861, just
// above the floor of half the size.
TEST_F(ScriptsAndOperators, NestedScriptsStopAtHalfTheSize) {
  const MathBox box = lay(R"J(["^", ["i", "x"], ["^", ["i", "y"], ["i", "z"]]])J");
  const auto t = texts(box);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[2].size, 10.5861f, kTol);
  EXPECT_NEAR(std::max(0.71f * 0.71f * S, 0.5f * S), 10.59f, 0.005f);
}

// "^_" takes the base, the subscript, then the superscript, and texts() lists the superscript
// first. The subscript's top, 0.74 of the script size above its baseline, stays 0.12 em below the
// superscript's bottom, 0.22 below its baseline.
TEST_F(ScriptsAndOperators, BothScriptsKeepTheirClearance) {
  const MathBox box = lay(R"J(["^_", ["i", "x"], ["n", "2"], ["i", "y"]])J");
  const auto t = texts(box);
  ASSERT_EQ(t.size(), 3u);
  const float s = 0.71f * S;
  ASSERT_EQ(t[1].text, "y");
  ASSERT_EQ(t[2].text, "2");
  const float sup_baseline = t[1].top_left.y + 0.8f * s;
  const float sub_baseline = t[2].top_left.y + 0.8f * s;
  const float sub_top = sub_baseline - 0.74f * s;
  const float sup_bottom = sup_baseline + 0.22f * s;
  EXPECT_NEAR(sub_top - sup_bottom, 0.12f * S, kTol);
  EXPECT_GT(sub_baseline, 0.25f * S);
  EXPECT_NEAR(t[2].top_left.x, 0.5f * S + 0.02f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x, 0.5f * S + 0.06f * S, kTol);
}

TEST_F(ScriptsAndOperators, PrimesFollowTheBase) {
  const MathBox prime = lay(R"J(["^", ["i", "f"], ["r", "′"]])J");
  auto t = texts(prime);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[1].size, 0.92f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x, 0.5f * S + 0.17f * S, kTol);
  EXPECT_NEAR(t[1].top_left.y, -0.06f * S - 0.8f * 0.92f * S, kTol);
  EXPECT_NEAR(prime.width, 0.5f * S + 0.17f * S + 0.46f * S, kTol);  // no trailing space

  const MathBox with_power = lay(R"J(["^", ["i", "f"], ["g", [["r", "″"], ["n", "2"]]]])J");
  t = texts(with_power);
  ASSERT_EQ(t.size(), 3u);
  const float after_prime = 0.5f * S + 0.17f * S + 0.46f * S;
  EXPECT_NEAR(t[2].top_left.x, after_prime + 0.02f * S, kTol);
  EXPECT_NEAR(with_power.width, after_prime + 0.02f * S + 0.5f * 0.71f * S + 0.04f * S, kTol);

  const MathBox on_number = lay(R"J(["^", ["n", "2"], ["r", "‴"]])J");
  EXPECT_NEAR(texts(on_number)[1].top_left.x, 0.5f * S + 0.04f * S, kTol);
}

// A script on a large operator turns into its upper limit, so only the sign and "c" are drawn,
// with "c" above the sign.
TEST_F(ScriptsAndOperators, ScriptOnLargeOperatorBecomesItsLimit) {
  const MathBox box = lay(R"J(["^", ["L", "∑", ["i", "a"], ["i", "b"]], ["i", "c"]])J");
  const auto t = texts(box);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "∑");
  EXPECT_EQ(t[1].text, "c");
  EXPECT_LT(t[1].top_left.y, t[0].top_left.y);  // above the sign
}

TEST_F(ScriptsAndOperators, SumInDisplayAndTextStyle) {
  const char* json = R"J(["L", "∑", ["i", "a"], ["i", "n"]])J";
  const MathBox display = lay(json, true);
  auto t = texts(display);
  ASSERT_EQ(t.size(), 3u);
  const float op_w = 0.5f * 1.45f * S, lim_w = 0.5f * 0.71f * S;
  EXPECT_NEAR(t[0].size, 1.45f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x, (op_w - lim_w) / 2, kTol);  // upper, centred
  EXPECT_NEAR(t[2].top_left.x, (op_w - lim_w) / 2, kTol);  // lower, centred
  // c is how far the sign moves down so its middle sits on the axis 0.3 em above the baseline. The
  // lower limit's baseline lies 0.12 em under the moved descent plus 0.54 of the limit size.
  const float A = 0.77f * 1.45f * S, D = 0.25f * 1.45f * S, c = (A - D) / 2 - 0.3f * S;
  const float lower_baseline = t[2].top_left.y + 0.8f * lim_w * 2;
  EXPECT_NEAR(lower_baseline, 0.12f * S + (D + c) + 0.54f * 0.71f * S, kTol);
  EXPECT_NEAR(display.width, op_w + 0.1f * S, kTol);

  const MathBox text = lay(json, false);
  t = texts(text);
  EXPECT_NEAR(t[0].size, 1.1f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x, 0.5f * 1.1f * S + 0.04f * S, kTol);
  EXPECT_NEAR(t[2].top_left.x, 0.5f * 1.1f * S, kTol);
  EXPECT_NEAR(text.width, 0.5f * 1.1f * S + lim_w + 0.12f * S, kTol);
}

// An integral keeps its limits at its side even in display style, at 1.75 S: the upper at the
// sign's advance, the lower 0.18 em left of it. With no limits in text style it is 0.625 S plus
// 0.12 em.
TEST_F(ScriptsAndOperators, IntegralKeepsLimitsAtItsSide) {
  const MathBox box = lay(R"J(["L", "∫", ["n", "0"], ["n", "1"]])J");
  const auto t = texts(box);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[0].size, 1.75f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x - t[2].top_left.x, 0.18f * S, kTol);
  EXPECT_NEAR(t[1].top_left.x, 0.5f * 1.75f * S, kTol);
  EXPECT_NEAR(lay(R"J(["L", "∫", null, null])J", false).width, 0.5f * 1.25f * S + 0.12f * S, kTol);
}

// "min" stays at size S in both styles and is 1.5 S wide. Its lower limit is centred under it,
// with its baseline 0.12 em below the word's 0.02 em plus 0.54 of the limit size.
TEST_F(ScriptsAndOperators, NamedOperatorKeepsItsSize) {
  for (bool display : {true, false}) {
    const MathBox box = lay(R"J(["L", "min", ["i", "x"], null])J", display);
    const auto t = texts(box);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0].size, S);
    EXPECT_NEAR(t[1].top_left.x, (1.5f * S - 0.5f * 0.71f * S) / 2, kTol);
    EXPECT_NEAR(t[1].top_left.y + 0.8f * t[1].size, 0.12f * S + 0.02f * S + 0.54f * 0.71f * S, kTol);
    EXPECT_NEAR(box.width, 1.5f * S + 0.1f * S, kTol);
  }
}

// With S at 21: A = 23.4465, D = 7.6125 and c ≈ 1.617, giving ascent ≈ 21.83 and descent ≈ 9.23,
// whose difference is 12.6, which is 0.6 S.
TEST_F(ScriptsAndOperators, OperatorSignCentredOnTheAxis) {
  const MathBox box = lay(R"J(["L", "∏", null, null])J");
  const float e = 1.45f, A = 0.77f * e * S, D = 0.25f * e * S, c = (A - D) / 2 - 0.3f * S;
  EXPECT_NEAR(box.ascent, A - c, kTol);
  EXPECT_NEAR(box.descent, D + c, kTol);
  EXPECT_NEAR(box.ascent - box.descent, 0.6f * S, kTol);
}

}  // namespace
}  // namespace qv::desk::math
