/*
 * Draws brackets as vector strokes so they can stretch to any height. delimiter_shape maps each
 * supported bracket text to polylines spanning from ascent above the baseline to descent below it.
 * stretchy_delimiter turns those polylines into Stroke items, and falls back to a font glyph for
 * texts without a shape. layout_delimited decides per body whether the brackets are glyphs or
 * stretched strokes, then sets bracket, body and bracket side by side.
 */
#include <algorithm>
#include <cmath>

#include "math/math_layout.hpp"

namespace qv::desk::math {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cubic 3x² − 2x³, which rises from 0 at x = 0 to 1 at x = 1 with zero slope at both ends.
float smoothstep(float x) { return x * x * (3 - 2 * x); }

// The brace's distance from its outer edge, as a share of its width, at a
// height t from the middle (0) to an end (1).
float brace_shape(float t) {
  // Moves toward 0.82 of the width at the ends and toward 0.08 at the middle, where the brace's
  // point is; between those zones the spine stays at 0.45. For example, t = 1 gives 0.82 and t = 0
  // gives 0.08.
  if (t > 0.82f) return 0.45f + 0.37f * smoothstep((t - 0.82f) / 0.18f);
  if (t < 0.18f) return 0.45f - 0.37f * smoothstep((0.18f - t) / 0.18f);
  return 0.45f;
}

std::vector<Vec2> brace_curve(float A, float D, float w, bool closing) {
  std::vector<Vec2> points;
  const float middle = (D - A) / 2;
  // Takes 49 samples from the top (−A) to the bottom (D).
  for (int i = 0; i <= 48; ++i) {
    const float y = -A + (i / 48.0f) * (A + D);
    // t is the distance from the midpoint (D − A)/2 in half-heights, capped at 1. For example, A =
    // 10 and D = 4 give a middle of −3, and the top y = −10 gives t = 7/7 = 1.
    const float t = std::min(std::fabs(y - middle) / ((A + D) / 2), 1.0f);
    const float f = brace_shape(t);
    // A closing brace mirrors the opening one across the width.
    points.push_back({(closing ? 1 - f : f) * w, y});
  }
  return points;
}

// The strokes of a stretched delimiter; none for a text without a shape.
std::vector<std::vector<Vec2>> delimiter_shape(std::string_view text, float A, float D, float w) {
  const float top = -A, bottom = D, middle = (D - A) / 2;
  if (text == "(") return {paren_curve(top, bottom, w, false)};
  if (text == ")") return {paren_curve(top, bottom, w, true)};
  // Straight brackets are open polylines whose x positions are fractions of w, mirrored between
  // the opening and closing forms. For example, "[" runs from 0.8 to 0.35 of w, and "]" runs from
  // 0.2 to 0.65.
  if (text == "[") return {{{0.8f * w, top}, {0.35f * w, top}, {0.35f * w, bottom}, {0.8f * w, bottom}}};
  if (text == "]") return {{{0.2f * w, top}, {0.65f * w, top}, {0.65f * w, bottom}, {0.2f * w, bottom}}};
  if (text == "⌈") return {{{0.8f * w, top}, {0.35f * w, top}, {0.35f * w, bottom}}};
  if (text == "⌉") return {{{0.2f * w, top}, {0.65f * w, top}, {0.65f * w, bottom}}};
  if (text == "⌊") return {{{0.35f * w, top}, {0.35f * w, bottom}, {0.8f * w, bottom}}};
  if (text == "⌋") return {{{0.65f * w, top}, {0.65f * w, bottom}, {0.2f * w, bottom}}};
  if (text == "|") return {{{0.5f * w, top}, {0.5f * w, bottom}}};
  if (text == "‖") return {{{0.35f * w, top}, {0.35f * w, bottom}}, {{0.65f * w, top}, {0.65f * w, bottom}}};
  if (text == "⟨") return {{{0.8f * w, top}, {0.25f * w, middle}, {0.8f * w, bottom}}};
  if (text == "⟩") return {{{0.2f * w, top}, {0.75f * w, middle}, {0.2f * w, bottom}}};
  if (text == "{") return {brace_curve(A, D, w, false)};
  if (text == "}") return {brace_curve(A, D, w, true)};
  return {};
}

}  // namespace

std::vector<Vec2> paren_curve(float top, float bottom, float width, bool closing) {
  std::vector<Vec2> points;
  points.reserve(17);
  for (int i = 0; i <= 16; ++i) {
    // The bulge follows half a sine period: it is zero at the ends and 0.45 of the width at sample
    // 8. An opening paren therefore sits at 0.7 of the width at its ends and 0.25 at its middle.
    const float bulge = 0.45f * width * static_cast<float>(std::sin(kPi * i / 16));
    const float x = closing ? 0.3f * width + bulge : 0.7f * width - bulge;
    points.push_back({x, top + (i / 16.0f) * (bottom - top)});
  }
  return points;
}

MathBox stretchy_delimiter(const MathContext& ctx, std::string_view text, float ascent, float descent, float size) {
  const float w = 0.45f * size;
  std::vector<std::vector<Vec2>> shape = delimiter_shape(text, ascent, descent, w);
  // Texts with no drawn shape keep their font glyph at the plain size.
  if (shape.empty()) return layout_glyph_run(ctx, text, "math", size);
  MathBox box;
  // The stroke is 0.075 em wide but at least 1.3, for example 1.5 at size 20 and 1.3 at size 12.
  const float stroke = std::max(0.075f * size, 1.3f);
  for (auto& points : shape) box.items.push_back(Stroke{std::move(points), stroke});
  box.width = w;
  box.ascent = ascent;
  box.descent = descent;
  return box;
}

MathBox layout_delimited(const MathContext& ctx, std::string_view open, std::string_view close, MathBox body,
                         const MathStyle& style) {
  const float s = style.size;
  // Bodies taller than 1.15 em get stretched strokes. These reach 0.08 em beyond the body, and at
  // least as far as the tall-glyph extents of 0.74 and 0.22 em. Shorter bodies use font glyphs.
  const bool tall = body.ascent + body.descent > 1.15f * s;
  auto delimiter = [&](std::string_view text) {
    // An absent bracket still takes a thin space of 0.05 em.
    if (text.empty()) return space_box(0.05f * s);
    if (tall)
      return stretchy_delimiter(ctx, text, std::max(body.ascent, 0.74f * s) + 0.08f * s,
                                std::max(body.descent, 0.22f * s) + 0.08f * s, s);
    return layout_glyph_run(ctx, text, "math", s);
  };
  const float pad = tall ? 0.1f * s : 0.04f * s;
  MathBox left = delimiter(open);
  MathBox right = delimiter(close);
  MathBox box;
  float x = 0;
  // Pieces are placed left to right. The pad follows the left bracket and the body but not the
  // right bracket, so the width is left + pad + body + pad + right.
  for (MathBox* part : {&left, &body, &right}) {
    const float width = part->width;
    place_box(box, std::move(*part), x, 0);
    x += width + (part == &right ? 0.0f : pad);
  }
  box.width = x;
  return box;
}

}  // namespace qv::desk::math
