#include "pages/math_widgets.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>

#include "headless_gui.hpp"
#include "math/formula_lines.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {
namespace {

JsonValue json_of(const char* text) { return std::get<JsonValue>(json_parse(text)); }

// Every character 0.5 of the size wide.
float half_em(const std::string& text, float size) { return 0.5f * size * static_cast<float>(text.size()); }

TEST(EqText, ScriptsAlignToTheTopAndBottomOfTheirLine) {
  const std::vector<qv::desk::EqPiece> pieces = {{"A = v", 0}, {"n", 1}, {"x", 2}};
  const EqTextLayout layout = layout_eq_text(pieces, 1000.0f, half_em);
  ASSERT_EQ(layout.words.size(), 5u);  // "A ", "= ", "v", "n", "x"
  EXPECT_EQ(layout.words[0].text, "A ");
  EXPECT_FLOAT_EQ(layout.words[0].size, 20.0f);
  EXPECT_FLOAT_EQ(layout.words[0].y, 0.0f);
  EXPECT_FLOAT_EQ(layout.words[3].size, 13.2f);
  EXPECT_FLOAT_EQ(layout.words[3].y, 0.0f);         // superscript: top
  EXPECT_FLOAT_EQ(layout.words[4].y, 20.0f - 13.2f);  // subscript: bottom
  EXPECT_FLOAT_EQ(layout.words[3].x, half_em("A = v", 20.0f));
  EXPECT_FLOAT_EQ(layout.height, 20.0f);

  // A line of scripts only is as tall as they are; a plain piece in a taller
  // line is centred.
  const EqTextLayout two = layout_eq_text({{"aaaa bbbb", 0}, {"c", 1}}, 50.0f, half_em);
  ASSERT_EQ(two.words.size(), 3u);
  EXPECT_FLOAT_EQ(two.words[1].x, 0.0f);  // "bbbb" starts the second line
  EXPECT_FLOAT_EQ(two.words[1].y, 20.0f);
  EXPECT_FLOAT_EQ(two.height, 40.0f);
  EXPECT_TRUE(layout_eq_text({}, 100.0f, half_em).words.empty());
}

TEST(ConditionText, StringsAsThemselvesOtherValuesAsJson) {
  EXPECT_EQ(condition_text(JsonValue::string("i > 0")), "i > 0");
  EXPECT_EQ(condition_text(json_of("3")), "3");
  EXPECT_EQ(condition_text(json_of(R"([1, "a", {"k": null}])")), R"([1,"a",{"k":null}])");
}

// The reserved rectangle of an equation that fits: its ascent and descent
// and 2 points above and below.
TEST(ShowFormula, OneLineReservesItsHeightAndPaintsItsItems) {
  test_support::HeadlessGui gui;
  qv::desk::CapData cap;
  cap.math = json_of(R"(["g",[["i","A"],["o","="],["f",["n","1"],["i","x"]]]])");
  const math::MathBox box = layout_with_fonts(*cap.math, IM_COL32_WHITE, 21.0f);
  ASSERT_GT(box.width, 0.0f);
  ASSERT_TRUE(std::isfinite(box.ascent + box.descent));

  float top = 0, bottom = 0;
  int vertices_before = 0, vertices_after = 0;
  gui.frame([&] {
    top = ImGui::GetCursorScreenPos().y;
    vertices_before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
    show_formula(cap, IM_COL32_WHITE);
    bottom = ImGui::GetItemRectMax().y;
    vertices_after = ImGui::GetWindowDrawList()->VtxBuffer.Size;
  });
  EXPECT_NEAR(bottom - top, box.ascent + box.descent + 4.0f, 1e-3);
  EXPECT_GT(vertices_after, vertices_before);
}

TEST(ShowFormula, WithoutAUsableTreeTheTextIsShown) {
  test_support::HeadlessGui gui;
  qv::desk::CapData cap;
  cap.math = json_of(R"(["s","not a number"])");  // fails validation
  cap.eq = {{"A = v", 0}, {"n", 1}};
  float height = 0;
  gui.frame([&] {
    const float top = ImGui::GetCursorScreenPos().y;
    show_formula(cap, IM_COL32_WHITE);
    height = ImGui::GetItemRectMax().y - top;
  });
  EXPECT_FLOAT_EQ(height, 20.0f);  // one line of 20-point text
}

// A condition 300 wide in 200 points shrinks to three quarters of 15.5.
TEST(ShowMathInline, WideConditionShrinks) {
  test_support::HeadlessGui gui;
  const JsonValue wide = json_of(R"(["g",[["i","a"],["o","+"],["i","b"],["o","+"],["i","c"],["o","+"],["i","d"],)"
                               R"(["o","+"],["i","e"],["o","+"],["i","f"],["o","+"],["i","g"],["o","+"],["i","h"]]])");
  float reserved_width = 0;
  gui.frame([&] {
    fixed_width_block(200.0f, [&] {
      show_math_inline(IM_COL32_WHITE, IM_COL32_WHITE, &wide, JsonValue::string("unused"));
      reserved_width = ImGui::GetItemRectSize().x;
    });
  });
  EXPECT_GT(reserved_width, 0.0f);
  EXPECT_LE(reserved_width, 200.0f);
}

}  // namespace
}  // namespace qv::app

namespace qv::app {
namespace {

// An empty glyph run draws nothing; a rule is one filled rectangle, placed
// at the origin plus its corners.
TEST(PaintMath, EmptyTextIsNotPaintedAndItemsAreOffsetByTheOrigin) {
  test_support::HeadlessGui gui;
  FontMetrics metrics;
  std::vector<math::MathItem> items;
  items.push_back(math::Glyphs{metrics.lay_out("", "math", 21.0f, 0xffffffff), {0, -19}});
  items.push_back(math::Rule{{1, -2}, {11, 2}});
  int vertices = -1;
  ImVec2 first_corner;
  gui.frame([&] {
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const int before = painter->VtxBuffer.Size;
    paint_math(painter, ImVec2(100, 50), items, IM_COL32_WHITE);
    vertices = painter->VtxBuffer.Size - before;
    if (vertices > 0) first_corner = painter->VtxBuffer[before].pos;
  });
  EXPECT_EQ(vertices, 4);
  EXPECT_FLOAT_EQ(first_corner.x, 101.0f);
  EXPECT_FLOAT_EQ(first_corner.y, 48.0f);
}

}  // namespace
}  // namespace qv::app
