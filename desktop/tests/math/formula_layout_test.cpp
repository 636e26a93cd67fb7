/*
 * Checks layout_math_node and its helpers over the fixed metrics, where a glyph run is 0.5 em wide
 * per character. Leaf tags pick a font family and size, and rows space out operators and named
 * functions. Fractions, roots and accents add rules, strokes, dots and rings, while unknown trees
 * give empty boxes. place_box merges one box into another at an offset.
 */
#include "math/math_layout.hpp"

#include <gtest/gtest.h>

#include "fixed_metrics.hpp"

namespace qv::desk::math {
namespace {

using test_support::FixedMetrics;
using test_support::texts;
using test_support::tree;
using test_support::S;
using test_support::kTol;

class FormulaLayout : public test_support::FixedLayoutTest {
 protected:
  MathBox lay(std::string_view json, MathStyle style = {S, S, true}) { return lay_in(json, style); }
};

// A space of 2.0 em at size 21 is 42 wide and has no height.
TEST_F(FormulaLayout, EmptyRowAndSpace) {
  const MathBox row = lay(R"J(["g", []])J");
  EXPECT_EQ(row.width, 0);
  EXPECT_EQ(row.ascent, 0);
  EXPECT_EQ(row.descent, 0);
  const MathBox space = lay(R"J(["s", 2.0])J");
  EXPECT_FLOAT_EQ(space.width, 42.0f);
  EXPECT_EQ(space.ascent, 0);
}

// Extents come from the characters. Capitals, digits, Δ, ( and ∫ rise 0.74 em, and the rest 0.54.
// y, β, ( and ∫ descend 0.22 em, and the rest 0.02. An empty run still yields one glyph item, zero
// wide, with its top 0.93 em above the baseline instead of 0.8.
TEST_F(FormulaLayout, GlyphRunExtentsByCharacterClass) {
  struct Case {
    const char* text;
    float ascent_em, descent_em;
  };
  for (const Case c : {Case{"Q", 0.74f, 0.02f}, Case{"ace", 0.54f, 0.02f}, Case{"y", 0.54f, 0.22f},
                       Case{"Δ", 0.74f, 0.02f}, Case{"7", 0.74f, 0.02f}, Case{"", 0.54f, 0.02f},
                       Case{"(", 0.74f, 0.22f}, Case{"β", 0.54f, 0.22f}, Case{"∫", 0.74f, 0.22f}}) {
    const MathBox box = layout_glyph_run(ctx, c.text, "math", S);
    EXPECT_NEAR(box.ascent, c.ascent_em * S, kTol) << c.text;
    EXPECT_NEAR(box.descent, c.descent_em * S, kTol) << c.text;
  }
  const MathBox empty = layout_glyph_run(ctx, "", "math", S);
  EXPECT_EQ(empty.width, 0);
  ASSERT_EQ(texts(empty).size(), 1u);
  EXPECT_NEAR(texts(empty)[0].top_left.y, -0.93f * S, kTol);
  EXPECT_NEAR(texts(layout_glyph_run(ctx, "x", "math", S))[0].top_left.y, -0.8f * S, kTol);
}

// i is italic, and single_letter is set only when it is one character long, α included. k is bold,
// n and r are upright, and t is prose at 0.94 of the size.
TEST_F(FormulaLayout, LeafFamiliesAndSizes) {
  struct Case {
    const char* json;
    const char* family;
    float size;
    bool single;
  };
  for (const Case c : {Case{R"J(["i", "x"])J", "math-it", S, true}, Case{R"J(["i", "xy"])J", "math-it", S, false},
                       Case{R"J(["i", "α"])J", "math-it", S, true}, Case{R"J(["k", "v"])J", "math-bf", S, false},
                       Case{R"J(["n", "2"])J", "math", S, false}, Case{R"J(["r", "d"])J", "math", S, false},
                       Case{R"J(["t", "if"])J", "prose", 0.94f * S, false}}) {
    const MathBox box = lay(c.json);
    ASSERT_EQ(texts(box).size(), 1u) << c.json;
    EXPECT_EQ(texts(box)[0].family, c.family) << c.json;
    EXPECT_FLOAT_EQ(texts(box)[0].size, c.size) << c.json;
    EXPECT_EQ(box.single_letter, c.single) << c.json;
  }
}

// Where each glyph run of a row starts, in em.
std::vector<float> starts_em(const MathBox& box, float s) {
  std::vector<float> out;
  for (const auto& t : texts(box)) out.push_back(t.top_left.x / s);
  return out;
}

// − between terms gets 0.22 em on each side, while - and < get 0.28, and = keeps 0.28 on both
// sides even at the row start. An operator at the row start, or after (, a space, another operator
// or punctuation, gets no gaps. A comma is followed by 0.17 em. sin and ln get 0.2 em around them,
// while x and log2 get none. Between ln and + the gap is 0.22 em, not 0.42, and a trailing + keeps
// 0.22 after it.
TEST_F(FormulaLayout, OperatorSpacingInRows) {
  struct Case {
    const char* json;
    std::vector<float> starts;  // em; every glyph is 0.5 em wide at full size
    float width;
  };
  const std::vector<Case> cases = {
      {R"J(["g", [["o", "−"], ["i", "x"]]])J", {0, 0.5f}, 1.0f},
      {R"J(["g", [["i", "x"], ["o", "−"], ["i", "y"]]])J", {0, 0.72f, 1.44f}, 1.94f},
      {R"J(["g", [["i", "x"], ["o", "-"], ["i", "y"]]])J", {0, 0.78f, 1.56f}, 2.06f},
      {R"J(["g", [["o", "="], ["i", "y"]]])J", {0.28f, 1.06f}, 1.56f},
      {R"J(["g", [["i", "x"], ["o", "<"], ["i", "y"]]])J", {0, 0.78f, 1.56f}, 2.06f},
      {R"J(["g", [["r", "("], ["o", "−"], ["i", "y"]]])J", {0, 0.5f, 1.0f}, 1.5f},
      {R"J(["g", [["s", 1.0], ["o", "+"], ["i", "y"]]])J", {1.0f, 1.5f}, 2.0f},
      {R"J(["g", [["o", "="], ["o", "−"], ["i", "y"]]])J", {0.28f, 1.06f, 1.56f}, 2.06f},
      {R"J(["g", [["p", ","], ["i", "y"]]])J", {0, 0.67f}, 1.17f},
      {R"J(["g", [["p", ","], ["o", "+"], ["i", "y"]]])J", {0, 0.67f, 1.17f}, 1.67f},
      {R"J(["g", [["i", "x"], ["r", "sin"], ["i", "y"]]])J", {0, 0.7f, 2.4f}, 2.9f},
      {R"J(["g", [["r", "sin"], ["f", ["i", "a"], ["i", "b"]]]])J", {0, 1.82f, 1.82f}, 1.7f + 0.74f},
      {R"J(["g", [["i", "x"], ["r", "x"], ["i", "y"]]])J", {0, 0.5f, 1.0f}, 1.5f},
      {R"J(["g", [["i", "x"], ["r", "log2"], ["i", "y"]]])J", {0, 0.5f, 2.5f}, 3.0f},
      {R"J(["g", [["r", ")"], ["r", "ln"], ["o", "+"]]])J", {0, 0.7f, 1.92f}, 2.64f},
  };
  for (const Case& c : cases) {
    const MathBox box = lay(c.json);
    const auto got = starts_em(box, S);
    ASSERT_EQ(got.size(), c.starts.size()) << c.json;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.starts[i], kTol) << c.json << " #" << i;
    EXPECT_NEAR(box.width / S, c.width, kTol) << c.json;
  }
}

// x ends at 0.5 em and = starts 0.668 em in, so the width is 1.5 em plus two gaps of 0.168.
TEST_F(FormulaLayout, OperatorGapsShrinkInsideScripts) {
  // A row in a superscript is below the formula's size, so its gaps are 60 %.
  const float s = 0.71f * S;
  const MathBox box = lay(R"J(["g", [["i", "x"], ["o", "="], ["i", "y"]]])J", MathStyle{s, S, false});
  EXPECT_NEAR(starts_em(box, s)[1], 0.5f + 0.28f * 0.6f, kTol);
  EXPECT_NEAR(box.width / s, 1.5f + 4 * 0.28f * 0.6f / 2, kTol);
}

TEST_F(FormulaLayout, FractionBarAndPartSizes) {
  struct Case {
    const char* json;
    bool bar;
  };
  for (const Case c : {Case{R"J(["f", ["i", "a"], ["i", "b"], 0])J", false},
                       Case{R"J(["f", ["i", "a"], ["i", "b"], -0])J", false},
                       Case{R"J(["f", ["i", "a"], ["i", "b"], 0.0])J", true},
                       Case{R"J(["f", ["i", "a"], ["i", "b"], 0e0])J", true},
                       Case{R"J(["f", ["i", "a"], ["i", "b"], "0"])J", true},
                       Case{R"J(["f", ["i", "a"], ["i", "b"]])J", true}}) {
    const MathBox box = lay(c.json);
    EXPECT_EQ(test_support::items_of<Rule>(box).size(), c.bar ? 1u : 0u) << c.json;
  }
  const MathBox display = lay(R"J(["f", ["i", "a"], ["i", "bb"]])J");
  EXPECT_FLOAT_EQ(texts(display)[0].size, S);
  EXPECT_NEAR(display.width, 1.0f * S + 0.24f * S, kTol);
  const auto bar = test_support::items_of<Rule>(display)[0];
  const float t = 0.055f * S / 2;
  EXPECT_NEAR(bar.min.x, 0.06f * S, kTol);
  EXPECT_NEAR(bar.max.x, display.width - 0.06f * S, kTol);
  EXPECT_NEAR(bar.min.y, -0.3f * S - t, kTol);
  EXPECT_NEAR(bar.max.y, -0.3f * S + t, kTol);
  // Numerator: centred, its descent 0.16 em clear of the bar.
  const auto num = texts(display)[0];
  EXPECT_NEAR(num.top_left.x, (display.width - 0.5f * S) / 2, kTol);
  EXPECT_NEAR(num.top_left.y + 0.8f * S, -(0.3f * S + t + 0.16f * S + 0.02f * S), kTol);

  const MathBox text_style = lay(R"J(["f", ["i", "a"], ["i", "b"]])J", MathStyle{S, S, false});
  EXPECT_FLOAT_EQ(texts(text_style)[0].size, 0.71f * S);
}

// The sign is 0.62 em wide and its stroke starts at 0. The radicand gets 0.16 em of room, 0.05 em
// of it before. The box rises 0.16 plus 0.06 em above x's 0.54 em.
TEST_F(FormulaLayout, RootSignAndIndex) {
  const MathBox plain = lay(R"J(["q", ["i", "x"]])J");
  const auto sign = test_support::items_of<Stroke>(plain).at(0);
  EXPECT_FLOAT_EQ(sign.points[0].x, 0);
  ASSERT_EQ(sign.points.size(), 5u);
  EXPECT_NEAR(plain.width, 0.62f * S + 0.5f * S + 0.16f * S, kTol);
  EXPECT_NEAR(plain.ascent, 0.54f * S + 0.16f * S + 0.06f * S, kTol);
  EXPECT_NEAR(texts(plain)[0].top_left.x, 0.62f * S + 0.05f * S, kTol);

  // An index narrower than 0.35 * 0.62 em leaves the sign in place.
  const MathBox narrow = lay(R"J(["q", ["i", "x"], ["s", 0.4]])J");
  EXPECT_FLOAT_EQ(test_support::items_of<Stroke>(narrow).at(0).points[0].x, 0);
  // The digit index is 0.71 of 0.71 S, which is 0.5041 S and above its 0.5 S floor. It is
  // therefore 0.252 em wide, so the sign moves right by 0.252 minus 0.217 em.
  const MathBox wide = lay(R"J(["q", ["i", "x"], ["n", "3"]])J");
  EXPECT_NEAR(texts(wide)[0].size, std::max(0.71f * std::max(0.71f * S, 0.5f * S), 0.5f * S), kTol);
  EXPECT_NEAR(test_support::items_of<Stroke>(wide).at(0).points[0].x, texts(wide)[0].size * 0.5f - 0.35f * 0.62f * S, kTol);
}

// The peak sits 0.08 em right of the italic x's centre and 0.16 em above a level 0.1 em over the
// base. An accented letter is no longer single_letter.
TEST_F(FormulaLayout, AccentsSitOverTheirBase) {
  const MathBox hat = lay(R"J(["a", "hat", ["i", "x"]])J");
  const auto stroke = test_support::items_of<Stroke>(hat).at(0);
  EXPECT_NEAR(stroke.points[1].x, 0.25f * S + 0.08f * S, kTol);  // shifted over the italic letter
  EXPECT_NEAR(stroke.points[1].y, -(0.54f * S + 0.1f * S) - 0.16f * S, kTol);
  EXPECT_NEAR(hat.ascent, 0.54f * S + 0.1f * S + 0.22f * S, kTol);
  EXPECT_FALSE(hat.single_letter);

  // A 6.5 em number gets a bar of only 4 em, and an empty row gets one of 0.36 em.
  const MathBox wide = lay(R"J(["a", "bar", ["n", "1234567890123"]])J");
  const auto rule = test_support::items_of<Rule>(wide).at(0);
  EXPECT_NEAR(rule.max.x - rule.min.x, 4 * S, kTol);
  const MathBox empty = lay(R"J(["a", "bar", ["g", []]])J");
  const auto short_rule = test_support::items_of<Rule>(empty).at(0);
  EXPECT_NEAR(short_rule.max.x - short_rule.min.x, 0.36f * S, kTol);

  // Other accents use their own item kinds: two dots, one dot, a ring, a vector's two strokes and
  // a 13-point tilde stroke.
  EXPECT_EQ(test_support::items_of<Dot>(lay(R"J(["a", "ddot", ["i", "x"]])J")).size(), 2u);
  EXPECT_EQ(test_support::items_of<Dot>(lay(R"J(["a", "dot", ["i", "x"]])J")).size(), 1u);
  EXPECT_EQ(test_support::items_of<Ring>(lay(R"J(["a", "ring", ["i", "x"]])J")).size(), 1u);
  EXPECT_EQ(test_support::items_of<Stroke>(lay(R"J(["a", "vec", ["i", "x"]])J")).size(), 2u);
  const auto wave = test_support::items_of<Stroke>(lay(R"J(["a", "tilde", ["i", "x"]])J"));
  ASSERT_EQ(wave.size(), 1u);
  EXPECT_EQ(wave[0].points.size(), 13u);
  EXPECT_LT(wave[0].points[3].y, wave[0].points[0].y);  // the first half rises
}

// A number, an empty array, an object or an unknown tag each gives an empty box of zero width.
TEST_F(FormulaLayout, UnknownNodesAreEmpty) {
  for (const char* json : {R"J(["x", 1])J", R"J(["ab", 1])J", "5", "[]", R"J({"g": 1})J"}) {
    const MathBox box = lay(json);
    EXPECT_EQ(box.width, 0) << json;
    EXPECT_TRUE(box.items.empty()) << json;
  }
}

// Items shift by the offset, and the target's extents grow to cover the source moved down by y. So
// x placed 4 down gives an ascent of 0.54 em less 4 and a descent of 0.02 em plus 4. A NaN ascent
// leaves the target's extents unchanged.
TEST_F(FormulaLayout, PlaceBoxOffsetsItemsAndKeepsExtentsOnNaN) {
  MathBox target;
  MathBox source = lay(R"J(["i", "x"])J");
  place_box(target, std::move(source), 3, 4);
  EXPECT_NEAR(texts(target)[0].top_left.x, 3, kTol);
  EXPECT_NEAR(target.ascent, 0.54f * S - 4, kTol);
  EXPECT_NEAR(target.descent, 0.02f * S + 4, kTol);
  MathBox nan_source;
  nan_source.ascent = std::numeric_limits<float>::quiet_NaN();
  place_box(target, std::move(nan_source), 0, 0);
  EXPECT_NEAR(target.ascent, 0.54f * S - 4, kTol);
}

}  // namespace
}  // namespace qv::desk::math
