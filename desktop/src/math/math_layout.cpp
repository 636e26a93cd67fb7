/*
 * Dispatches a formula node by its tag to the matching layout routine, and lays out fractions,
 * roots and accents. layout_math_node is the entry point that compound routines call back into for
 * their parts, so recursion depth follows tree nesting; a thread-local counter cuts it off at
 * kMaxFormulaDepth. Each routine first lays out its children and reads their width, ascent and
 * descent. It then moves them into a new box with place_box and sets that box's width itself,
 * since place_box leaves the width alone.
 */
#include "math/math_layout.hpp"

#include <algorithm>
#include <cmath>

#include "math/formula_nodes.hpp"

namespace qv::desk::math {

namespace {

// Layout recurses once per nesting level; a tree built in code (not read
// from a document) could be deeper than any stack, so levels beyond the
// limit lay out as empty boxes.
thread_local std::size_t layout_depth = 0;

// The constructor raises the shared depth and the destructor lowers it on every return path, so
// sibling subtrees start from the same level. Copying is disabled because a copy would lower the
// count without having raised it.
struct DepthGuard {
  DepthGuard() { ++layout_depth; }
  ~DepthGuard() { --layout_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

// A shared null value returned for missing arguments, so callees that take a reference always get
// one. A null node has no tag and lays out as an empty box.
const JsonValue kNull;

const JsonValue& arg_or_null(const JsonValue& node, std::size_t i) {
  const JsonValue* a = node_arg(node, i);
  return a ? *a : kNull;
}

// A third fraction argument that is the integer 0 (0 or -0) removes the bar.
bool fraction_has_bar(const JsonValue& node) {
  const JsonValue* bar = node_arg(node, 3);
  // A bar argument that is absent or not a number keeps the bar, as does a number for which as_i64
  // gives no integer.
  if (!bar || !bar->is_number()) return true;
  const auto whole = bar->as_i64();
  return !(whole && *whole == 0);
}

// Treats an explicit JSON null argument like a missing one, so a large operator with null limits
// lays out no limit boxes.
const JsonValue* present(const JsonValue* v) { return v && !v->is_null() ? v : nullptr; }

}  // namespace

MathBox layout_math_node(const MathContext& ctx, const JsonValue& node, const MathStyle& style) {
  // The check comes before the guard, so a node at the limit returns an empty box and its subtree
  // is never visited.
  if (layout_depth >= kMaxFormulaDepth) return MathBox{};
  DepthGuard guard;
  const std::string_view tag = node_tag(node);
  const float s = style.size;
  if (tag == "i") {
    MathBox box = layout_glyph_run(ctx, node_text(node, 1), "math-it", s);
    // Marks one-character italic identifiers, which scripts and accents shift right. For example,
    // "x" is marked and "xy" is not.
    box.single_letter = char_count(node_text(node, 1)) == 1;
    return box;
  }
  if (tag == "k") return layout_glyph_run(ctx, node_text(node, 1), "math-bf", s);
  if (tag == "n" || tag == "o" || tag == "p" || tag == "r") return layout_glyph_run(ctx, node_text(node, 1), "math", s);
  // Prose text is set at 0.94 of the math size.
  if (tag == "t") return layout_glyph_run(ctx, node_text(node, 1), "prose", 0.94f * s);
  if (tag == "s") {
    const JsonValue* em = node_arg(node, 1);
    // A space of 0.5 em at size 20 is 10 wide. A missing or non-numeric width gives a zero-width
    // box.
    const auto value = em && em->is_number() ? em->as_double() : std::nullopt;
    return space_box(static_cast<float>(value.value_or(0.0)) * s);
  }
  if (tag == "g") {
    const JsonValue* children = node_arg(node, 1);
    return children && children->is_array() ? layout_row(ctx, children->as_array(), style) : MathBox{};
  }
  // Missing parts are passed as null and lay out empty, so a fraction with no denominator still
  // draws its numerator and bar.
  if (tag == "f") return layout_fraction(ctx, arg_or_null(node, 1), arg_or_null(node, 2), fraction_has_bar(node), style);
  if (tag == "q") return layout_root(ctx, arg_or_null(node, 1), node_arg(node, 2), style);
  if (tag == "a") return layout_accent(ctx, node_text(node, 1), arg_or_null(node, 2), style);
  if (tag == "^") return layout_scripts(ctx, arg_or_null(node, 1), nullptr, node_arg(node, 2), style);
  if (tag == "_") return layout_scripts(ctx, arg_or_null(node, 1), node_arg(node, 2), nullptr, style);
  // In "^_", argument 2 is the subscript and argument 3 the superscript, matching the parameter
  // order of layout_scripts.
  if (tag == "^_") return layout_scripts(ctx, arg_or_null(node, 1), node_arg(node, 2), node_arg(node, 3), style);
  if (tag == "L")
    return layout_large_operator(ctx, node_text(node, 1), present(node_arg(node, 2)), present(node_arg(node, 3)), style);
  if (tag == "d") {
    // The body goes through the dispatcher, so it counts toward the depth limit before the
    // brackets measure it.
    MathBox body = layout_math_node(ctx, arg_or_null(node, 3), style);
    return layout_delimited(ctx, node_text(node, 1), node_text(node, 2), std::move(body), style);
  }
  if (tag == "m") {
    const JsonValue* align = node_arg(node, 4);
    // Alignment defaults to centred ("c") when argument 4 is missing or is not text.
    const std::string_view a = align && align->is_string() ? std::string_view(align->as_string()) : "c";
    return layout_matrix(ctx, arg_or_null(node, 1), node_text(node, 2), node_text(node, 3), a, style);
  }
  // An unknown tag, or a value that is not a node, gives an empty box.
  return MathBox{};
}

MathBox layout_fraction(const MathContext& ctx, const JsonValue& numerator, const JsonValue& denominator, bool bar,
                        const MathStyle& style) {
  const float s = style.size;
  // In display style both parts keep the full size but switch to text style; otherwise they shrink
  // to script style.
  const MathStyle part = style.display ? MathStyle{s, style.base_size, false} : script_style(style);
  MathBox num = layout_math_node(ctx, numerator, part);
  MathBox den = layout_math_node(ctx, denominator, part);
  // h is how far the box extends past the wider part on each side, a is the bar's height above the
  // baseline, t is half the bar's thickness (at least 0.5), and g is the gap between the bar and
  // each part.
  const float h = 0.12f * s;
  const float w = std::max(num.width, den.width) + 2 * h;
  const float a = 0.3f * s;
  const float t = std::max(0.055f * s, 1.0f) / 2;
  const float g = style.display ? 0.16f * s : 0.1f * s;
  MathBox box;
  // Sizes are read before the boxes are moved from.
  const float num_width = num.width, num_descent = num.descent;
  const float den_width = den.width, den_ascent = den.ascent;
  // The numerator's descent ends g above the bar's top, and the denominator's ascent starts g
  // below the bar's bottom. At size 20 in display, a = 6, t = 0.55 and g = 3.2, so a numerator
  // with descent 1 gets its baseline at y = −10.75.
  place_box(box, std::move(num), (w - num_width) / 2, -(a + t + g + num_descent));
  place_box(box, std::move(den), (w - den_width) / 2, -a + t + g + den_ascent);
  // Without a bar the parts keep the same positions, leaving a gap where the bar would be.
  if (bar) box.items.push_back(Rule{{h / 2, -a - t}, {w - h / 2, -a + t}});
  box.width = w;
  return box;
}

MathBox layout_root(const MathContext& ctx, const JsonValue& body_node, const JsonValue* index_node,
                    const MathStyle& style) {
  const float H = style.size;
  MathBox body = layout_math_node(ctx, body_node, style);
  // G is the height of the radical's top above the baseline, E is the width of its hooked sign,
  // and F is how far the sign's tip drops below the baseline.
  const float G = body.ascent + 0.16f * H;
  const float E = 0.62f * H;
  const float F = body.descent + 0.04f * H;
  MathBox box;
  float J = 0;
  if (index_node) {
    // The index is set two script levels smaller. It pushes the sign right by J only as far as it
    // overhangs 0.35 E of the sign.
    MathBox index = layout_math_node(ctx, *index_node, script_style(script_style(style)));
    J = std::max(index.width - 0.35f * E, 0.0f);
    // Places the index so its bottom lies 0.1 em plus 0.15 G above the baseline.
    const float dy = -(0.1f * H + 0.15f * G + index.descent);
    place_box(box, std::move(index), 0, dy);
  }
  const float w = std::max(0.06f * H, 1.0f);
  const float body_width = body.width;
  // Five points: a short rising tick, the down stroke to depth F, the long up stroke to the top,
  // and then the bar over the body extending 0.1 em past it.
  box.items.push_back(Stroke{{{J, -0.3f * G},
                              {J + 0.18f * E, -0.4f * G},
                              {J + 0.48f * E, F},
                              {J + E, -G},
                              {J + E + body_width + 0.1f * H, -G}},
                             w});
  place_box(box, std::move(body), J + E + 0.05f * H, 0);
  // The stroke width is added so the bar's thickness stays inside the ascent.
  box.ascent = std::max(box.ascent, G + w);
  box.descent = std::max(box.descent, F);
  box.width = J + E + body_width + 0.16f * H;
  return box;
}

MathBox layout_accent(const MathContext& ctx, std::string_view name, const JsonValue& base_node,
                      const MathStyle& style) {
  const float s = style.size;
  MathBox box = layout_math_node(ctx, base_node, style);
  // o is the height of the accent's bottom, 0.1 em over the base. v is the accent's centre,
  // shifted right by 0.08 em on single letters. hw is its half-width: 0.45 of the base width, kept
  // between 0.18 and 2 em.
  const float o = box.ascent + 0.1f * s;
  const float t = std::max(0.05f * s, 1.0f);
  const float u = 0.08f * s;
  const float v = box.width / 2 + (box.single_letter ? u : 0.0f);
  const float hw = std::clamp(0.45f * box.width, 0.18f * s, 2.0f * s);
  if (name == "hat") {
    box.items.push_back(Stroke{{{v - hw, -o}, {v, -o - 0.16f * s}, {v + hw, -o}}, t});
  } else if (name == "bar") {
    box.items.push_back(Rule{{v - hw, -o - t}, {v + hw, -o}});
  } else if (name == "vec") {
    box.items.push_back(Stroke{{{v - hw, -o - u}, {v + hw, -o - u}}, t});
    box.items.push_back(Stroke{{{v + hw - 0.12f * s, -o - 2 * u}, {v + hw, -o - u}, {v + hw - 0.12f * s, -o}}, t});
  } else if (name == "dot") {
    box.items.push_back(Dot{{v, -o - 0.06f * s}, 0.055f * s});
  } else if (name == "ddot") {
    box.items.push_back(Dot{{v - 0.12f * s, -o - 0.06f * s}, 0.055f * s});
    box.items.push_back(Dot{{v + 0.12f * s, -o - 0.06f * s}, 0.055f * s});
  } else if (name == "ring") {
    box.items.push_back(Ring{{v, -o - 0.09f * s}, u, 0.8f * t});
  } else {
    // Any other name, including an empty one, draws a wave of 13 points at 30° steps. This is one
    // full sine period spanning 2·hw.
    Stroke wave{{}, t};
    for (int k = 0; k <= 12; ++k) {
      const double angle = k * 30.0 * 3.14159265358979323846 / 180.0;
      wave.points.push_back({v - hw + k * hw / 6, -(o + u) - 0.06f * s * static_cast<float>(std::sin(angle))});
    }
    box.items.push_back(std::move(wave));
  }
  // The ascent grows to cover the mark, up to 0.22 em above o.
  box.ascent = std::max(box.ascent, o + 0.22f * s);
  // The accented box is no longer a bare letter, so scripts attached to it get the non-letter
  // offsets.
  box.single_letter = false;
  return box;
}

}  // namespace qv::desk::math
