#pragma once
// Formulas in the window: the equation of a capability (typeset, broken into
// lines when too wide, or its plain text when it has no usable tree) and the
// rows of its conditions. Both lay out and paint again every frame.
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "data/manifest.hpp"
#include "json/json.hpp"
#include "math/math_box.hpp"

namespace qv::app {

namespace math = qv::desk::math;

// A formula in display style at `size`, measured with the window's fonts;
// an empty box for a tree nested too deep to lay out.
math::MathBox layout_with_fonts(const JsonValue& node, ImU32 colour, float size);

// Paints the items with the box's baseline origin at `origin`; later items
// over earlier ones.
void paint_math(ImDrawList* painter, ImVec2 origin, const std::vector<math::MathItem>& items, ImU32 colour);

// The equation widget of a capability page.
void show_formula(const qv::desk::CapData& cap, ImU32 formula_colour);

// One condition row: a bullet, then the typeset condition or its text.
void show_math_inline(ImU32 formula_colour, ImU32 bullet_colour, const JsonValue* tree, const JsonValue& condition);

// The text shown for a condition without a formula: a string as itself, any
// other value as its compact JSON.
std::string condition_text(const JsonValue& condition);

// Plain equation text: each piece in the interface font, superscripts and
// subscripts at 13.2 aligned to the top and the bottom of their line, other
// pieces at 20 centred; words wrap at `wrap_width`.
struct EqWord {
  std::string text;
  float size = 0;
  float x = 0;
  float y = 0;  // top of the text
};
struct EqTextLayout {
  std::vector<EqWord> words;
  float width = 0;
  float height = 0;
};
using MeasureText = std::function<float(const std::string& text, float size)>;
EqTextLayout layout_eq_text(const std::vector<qv::desk::EqPiece>& pieces, float wrap_width, const MeasureText& measure);

}  // namespace qv::app
