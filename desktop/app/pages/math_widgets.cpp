/*
 * Typesets formulas in the window and paints them with ImGui's draw list. Layout goes through the
 * math module with a MathContext built from FontMetrics and the formula colour in RGBA. paint_math
 * then draws each resulting item (glyph runs, rules, strokes, dots, rings) relative to a baseline
 * origin. show_formula and show_math_inline reserve a rectangle with a Dummy item and paint the
 * box clipped near it. When there is no tree, or its layout fails, they fall back to text:
 * layout_eq_text places equation pieces word by word, and conditions use wrapped_label.
 */
#include "math_widgets.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "app_fonts.hpp"
#include "data/formula_tree.hpp"
#include "math/formula_lines.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {

namespace math = qv::desk::math;

namespace {

// Superscript and subscript pieces (style 1 or 2) get the first size in layout_eq_text; every
// other piece gets the second.
constexpr float kScriptPieceSize = 13.2f;
constexpr float kPlainPieceSize = 20.0f;

// Turns a point given relative to a box's baseline origin into screen coordinates.
ImVec2 at(ImVec2 origin, math::Vec2 p) { return ImVec2(origin.x + p.x, origin.y + p.y); }

// Reserves a rectangle in the layout without interaction; returns it.
ImRect reserve(float width, float height) {
  const ImVec2 top_left = ImGui::GetCursorScreenPos();
  // The Dummy moves the cursor below the rectangle and extends the window's content, so the next
  // widget starts underneath.
  ImGui::Dummy(ImVec2(width, height));
  return ImRect(top_left, ImVec2(top_left.x + width, top_left.y + height));
}

// Paints a box whose rectangle was reserved, clipped to that rectangle grown
// by 2 (and to the current clip), with its baseline `baseline_below` under
// the rectangle's top.
void paint_reserved(const math::MathBox& box, const ImRect& rect, float baseline_below, ImU32 colour) {
  // Off-screen boxes are not painted, but the caller has already reserved their space, so
  // scrolling still accounts for them.
  if (!ImGui::IsRectVisible(rect.Min, rect.Max)) return;
  ImDrawList* painter = ImGui::GetWindowDrawList();
  // The 2-point margin keeps glyph edges that overhang the box's metrics from being cut off. The
  // true flag intersects this rectangle with the current clip.
  painter->PushClipRect(ImVec2(rect.Min.x - 2, rect.Min.y - 2), ImVec2(rect.Max.x + 2, rect.Max.y + 2), true);
  paint_math(painter, ImVec2(rect.Min.x, rect.Min.y + baseline_below), box.items, colour);
  painter->PopClipRect();
}

// Falls back to the current font when the proportional family has no font at this size.
ImFont* prose_font(float size) {
  ImFont* font = family_font(FontFamily::Proportional, size);
  return font ? font : ImGui::GetFont();
}

// RGBA (red in the top byte), as the formula context carries colours.
std::uint32_t to_rgba(ImU32 c) {
  // Unpacks each channel by ImGui's shift macros, so the result does not depend on how IM_COL32
  // orders bytes. For example, opaque red becomes 0xff0000ff.
  return (((c >> IM_COL32_R_SHIFT) & 0xffu) << 24) | (((c >> IM_COL32_G_SHIFT) & 0xffu) << 16) |
         (((c >> IM_COL32_B_SHIFT) & 0xffu) << 8) | ((c >> IM_COL32_A_SHIFT) & 0xffu);
}

// The inverse of to_rgba; it turns the colour a glyph run carries back into ImGui's packing.
ImU32 from_rgba(std::uint32_t rgba) {
  return IM_COL32((rgba >> 24) & 0xffu, (rgba >> 16) & 0xffu, (rgba >> 8) & 0xffu, rgba & 0xffu);
}

void show_eq_text(const std::vector<desk::EqPiece>& pieces, ImU32 colour) {
  // Measures with the same font lookup used for painting below, so the wrap decisions match the
  // drawn widths.
  const MeasureText measure = [&](const std::string& text, float size) {
    ImFont* font = prose_font(size);
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
  };
  // Wraps at the current content width. Word positions are relative to the block's top-left and
  // are offset by it when painting.
  const EqTextLayout layout = layout_eq_text(pieces, ImGui::GetContentRegionAvail().x, measure);
  const ImVec2 top_left = ImGui::GetCursorScreenPos();
  // Reserves the whole laid-out block first, so the cursor ends below it whatever is painted.
  ImGui::Dummy(ImVec2(layout.width, layout.height));
  ImDrawList* painter = ImGui::GetWindowDrawList();
  for (const EqWord& w : layout.words) {
    ImFont* font = prose_font(w.size);
    painter->AddText(font, w.size, ImVec2(top_left.x + w.x, top_left.y + w.y), colour, w.text.data(),
                     w.text.data() + w.text.size());
  }
}

// A piece cut into words, each keeping the blanks that follow it, so that a
// line may break after any blank.
std::vector<std::string> words_of(const std::string& text) {
  // Each word runs to the start of the next non-blank. "a  b" gives "a  " and "b", leading blanks
  // form a word of their own (" a" gives " " and "a"), and empty text gives no words.
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) {
      end = text.size();
    } else {
      end = text.find_first_not_of(' ', end);
      if (end == std::string::npos) end = text.size();
    }
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

}  // namespace

// A failed layout, which yields an empty optional, becomes a default MathBox with no items.
math::MathBox layout_with_fonts(const JsonValue& node, ImU32 colour, float size) {
  const FontMetrics metrics;
  const math::MathContext ctx{metrics, to_rgba(colour)};
  return math::layout_formula(ctx, node, size, true).value_or(math::MathBox{});
}

void paint_math(ImDrawList* painter, ImVec2 origin, const std::vector<math::MathItem>& items, ImU32 colour) {
  for (const math::MathItem& item : items) {
    if (const auto* g = std::get_if<math::Glyphs>(&item)) {
      // Only glyph runs backed by a FontText with a font and non-empty text are drawn; any others
      // are skipped. Glyphs take their colour from the text itself, while rules, strokes, dots and
      // rings use `colour`.
      const auto* text = dynamic_cast<const FontText*>(g->text.get());
      if (!text || text->text().empty() || !text->font()) continue;
      painter->AddText(text->font(), text->size(), at(origin, g->top_left), from_rgba(text->colour()), text->text().data(),
                       text->text().data() + text->text().size());
    } else if (const auto* r = std::get_if<math::Rule>(&item)) {
      painter->AddRectFilled(at(origin, r->min), at(origin, r->max), colour, 0.0f);
    } else if (const auto* s = std::get_if<math::Stroke>(&item)) {
      std::vector<ImVec2> points;
      points.reserve(s->points.size());
      for (const math::Vec2& p : s->points) points.push_back(at(origin, p));
      // ImDrawFlags_None leaves the polyline open; the last point is not joined to the first.
      painter->AddPolyline(points.data(), static_cast<int>(points.size()), colour, ImDrawFlags_None, s->width);
    } else if (const auto* d = std::get_if<math::Dot>(&item)) {
      // A segment count of 0 lets ImGui choose it from the radius.
      painter->AddCircleFilled(at(origin, d->centre), d->radius, colour, 0);
    } else if (const auto* ring = std::get_if<math::Ring>(&item)) {
      painter->AddCircle(at(origin, ring->centre), ring->radius, colour, 0, ring->width);
    }
  }
}

void show_formula(const desk::CapData& cap, ImU32 formula_colour) {
  // Typesets only when a tree is present and validate_math_tree returns a false value for it.
  // Otherwise, or when the line layout fails, the plain equation text is shown.
  if (cap.math && !desk::validate_math_tree(*cap.math)) {
    // A floor of 80 keeps the line breaker from getting a useless width in a very narrow pane.
    const float available = std::max(ImGui::GetContentRegionAvail().x, 80.0f);
    const FontMetrics metrics;
    const math::MathContext ctx{metrics, to_rgba(formula_colour)};
    if (auto lines = math::layout_equation_lines(ctx, *cap.math, available)) {
      for (const math::FormulaLine& line : *lines) {
        const math::MathBox& box = line.box;
        // Each line gets its own rectangle, capped at the available width. The extra 4 points are
        // split 2 above and 2 below. For example, ascent 14 and descent 5 give a height of 23 with
        // the baseline 16 below the top.
        const ImRect rect = reserve(std::min(box.width, available), box.ascent + box.descent + 4.0f);
        paint_reserved(box, rect, 2.0f + box.ascent, formula_colour);
      }
      // Returning here skips the text fallback once the typeset lines have been painted.
      return;
    }
  }
  show_eq_text(cap.eq, formula_colour);
}

void show_math_inline(ImU32 formula_colour, ImU32 bullet_colour, const JsonValue* tree, const JsonValue& condition) {
  // The bullet is drawn first and SameLine keeps the formula or text on its row.
  ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(bullet_colour), "%s", "•");
  ImGui::SameLine();
  if (tree) {
    const float available = std::max(ImGui::GetContentRegionAvail().x, 80.0f);
    const FontMetrics metrics;
    const math::MathContext ctx{metrics, to_rgba(formula_colour)};
    if (auto line = math::layout_condition(ctx, *tree, available)) {
      const math::MathBox& box = line->box;
      // The 2 extra points sit 1 above and 1 below the box, which matches the baseline offset of 1
      // + ascent.
      const ImRect rect = reserve(std::min(box.width, available), box.ascent + box.descent + 2.0f);
      paint_reserved(box, rect, 1.0f + box.ascent, formula_colour);
      return;
    }
  }
  wrapped_label(condition_text(condition));
}

std::string condition_text(const JsonValue& condition) {
  // A non-string condition is shown as the text json_write produces.
  return condition.is_string() ? condition.as_string() : json_write(condition);
}

// Fills lines greedily. A word goes at the current x unless the line already has words and the
// word would pass wrap_width, so a word wider than wrap_width stands alone on its line instead of
// being split. x is set as each word is placed; y is set when its line closes.
EqTextLayout layout_eq_text(const std::vector<desk::EqPiece>& pieces, float wrap_width, const MeasureText& measure) {
  struct Pending {
    EqWord word;
    std::uint8_t style;
  };
  EqTextLayout out;
  std::vector<Pending> line;
  float x = 0;
  float top = 0;
  // Line height is the largest size on the line. Style 1 is top-aligned, style 2 bottom-aligned,
  // and others are centred in the slack. For example, a 20-point word beside a 13.2-point style-2
  // word gives height 20 and slack 6.8, so the small word's y is top + 6.8. The recorded width
  // includes the trailing blanks of the last word.
  auto close_line = [&] {
    float height = 0;
    for (const Pending& p : line) height = std::max(height, p.word.size);
    for (Pending& p : line) {
      const float slack = height - p.word.size;
      p.word.y = top + (p.style == 1 ? 0.0f : p.style == 2 ? slack : slack / 2);
      out.words.push_back(std::move(p.word));
    }
    out.width = std::max(out.width, x);
    top += height;
    line.clear();
    x = 0;
  };
  for (const desk::EqPiece& piece : pieces) {
    const float size = piece.style == 1 || piece.style == 2 ? kScriptPieceSize : kPlainPieceSize;
    for (std::string& text : words_of(piece.text)) {
      const float width = measure(text, size);
      if (!line.empty() && x + width > wrap_width) close_line();
      line.push_back({EqWord{std::move(text), size, x, 0}, piece.style});
      x += width;
    }
  }
  // Flushes the last line. Empty pieces leave no words and a width and height of 0.
  if (!line.empty()) close_line();
  out.height = top;
  return out;
}

}  // namespace qv::app
