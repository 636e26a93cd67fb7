#include <cmath>

#include "math/formula_nodes.hpp"
#include "math/math_layout.hpp"

namespace qv::desk::math {

namespace {

bool is_prime_text(std::string_view t) { return t == "′" || t == "″" || t == "‴"; }

// The prime node of a superscript: the superscript itself, or the first child
// of a row superscript; nullptr when it starts with no prime.
const JsonValue* leading_prime(const JsonValue& sup) {
  const std::string_view tag = node_tag(sup);
  if (tag == "r") return is_prime_text(node_text(sup, 1)) ? &sup : nullptr;
  if (tag != "g") return nullptr;
  const JsonValue* children = node_arg(sup, 1);
  if (!children || !children->is_array() || children->as_array().empty()) return nullptr;
  const JsonValue& first = children->as_array().front();
  return node_tag(first) == "r" && is_prime_text(node_text(first, 1)) ? &first : nullptr;
}

// The rest of a row superscript after its prime, or null when nothing is left.
JsonValue after_prime(const JsonValue& sup) {
  if (node_tag(sup) != "g") return JsonValue();
  // Reached only after leading_prime found a prime, so a "g" superscript here has an array
  // argument.
  const JsonArray& children = node_arg(sup, 1)->as_array();
  if (children.size() < 2) return JsonValue();
  // For example, a superscript row [′, 2] leaves the row [2], and a lone prime leaves null.
  return group_node(JsonArray(children.begin() + 1, children.end()));
}

bool is_integral(std::string_view op) {
  for (std::string_view t : {"∫", "∬", "∭", "∮", "∯"})
    if (op == t) return true;
  return false;
}

}  // namespace

MathBox layout_scripts(const MathContext& ctx, const JsonValue& base_node, const JsonValue* subscript,
                       const JsonValue* superscript, const MathStyle& style) {
  // A large operator as the base takes the scripts as limits: the subscript as the lower limit and
  // the superscript as the upper.
  if (node_tag(base_node) == "L") return layout_large_operator(ctx, node_text(base_node, 1), subscript, superscript, style);
  const float s = style.size;
  MathBox base = layout_math_node(ctx, base_node, style);
  float W = base.width;
  bool italic = base.single_letter;

  JsonValue rest;  // what is left of a primed superscript
  if (superscript) {
    if (const JsonValue* prime = leading_prime(*superscript)) {
      // Primes sit 0.17 em right of a single-letter base and 0.04 em otherwise, raised 0.06 em and
      // set at 0.92 of the size. They join the base, so any later scripts go after them.
      const float k = italic ? 0.17f * s : 0.04f * s;
      MathBox mark = layout_glyph_run(ctx, node_text(*prime, 1), "math", 0.92f * s);
      const float mark_width = mark.width;
      place_box(base, std::move(mark), W + k, -0.06f * s);
      W += k + mark_width;
      italic = false;
      rest = after_prime(*superscript);
      // rest holds the trimmed superscript, so the pointer stays valid for the rest of the
      // function.
      superscript = rest.is_null() ? nullptr : &rest;
      // A bare prime with no other script returns at once.
      if (!superscript && !subscript) {
        base.width = W;
        base.single_letter = false;
        return base;
      }
    }
  }

  const MathStyle small = script_style(style);
  MathBox sup, sub;
  if (superscript) sup = layout_math_node(ctx, *superscript, small);
  if (subscript) sub = layout_math_node(ctx, *subscript, small);
  // b is the superscript's rise: at least 0.42 em, at least the base's top minus 0.3 em, and
  // enough for the script's bottom to sit 0.25 em above the baseline. d is the subscript's drop,
  // bounded the same way from below.
  const float b = std::fmax(std::fmax(0.42f * s, base.ascent - 0.3f * s), sup.descent + 0.25f * s);
  float d = std::fmax(std::fmax(0.18f * s, base.descent + 0.06f * s), sub.ascent - 0.55f * s);
  if (superscript && subscript) {
    // With both scripts, the gap between them is at least 0.12 em, gained by lowering the
    // subscript. For example, at size 20 with b = 8.8, sup.descent 2, sub.ascent 10 and d = 5, the
    // clearance is 6.8 − 5 = 1.8, so d grows by 0.6.
    d = std::fmax(d, 0.25f * s);
    const float clearance = (b - sup.descent) - (sub.ascent - d);
    if (clearance < 0.12f * s) d += 0.12f * s - clearance;
  }

  MathBox box;
  place_box(box, std::move(base), 0, 0);
  float reach = 0;
  if (superscript) {
    // A single-letter base gets 0.06 em before its superscript, and any other base gets 0.02 em.
    const float j = italic ? 0.06f * s : 0.02f * s;
    reach = std::fmax(reach, std::fmax(j + sup.width, 0.0f));
    place_box(box, std::move(sup), W + j, -b);
  }
  if (subscript) {
    reach = std::fmax(reach, 0.02f * s + sub.width);
    place_box(box, std::move(sub), W + 0.02f * s, d);
  }
  // The width covers the wider script beyond W, plus 0.04 em.
  box.width = W + std::fmax(reach, 0.0f) + 0.04f * s;
  return box;
}

MathBox layout_large_operator(const MathContext& ctx, std::string_view op, const JsonValue* lower,
                              const JsonValue* upper, const MathStyle& style) {
  const float s = style.size;
  const MathStyle small = script_style(style);
  MathBox lo, up;
  if (lower) lo = layout_math_node(ctx, *lower, small);
  if (upper) up = layout_math_node(ctx, *upper, small);
  const bool integral = is_integral(op);

  MathBox sign;
  bool above_below = true;
  // An operator text of two or more characters stays at normal size as a plain run with its limits
  // beside it. A single sign is scaled by e and re-centred.
  if (char_count(op) >= 2) {
    sign = layout_glyph_run(ctx, op, "math", s);
  } else {
    // e scales the sign: 1.75 for integrals in display and 1.25 inline, and 1.45 and 1.1 for other
    // signs.
    const float e = integral ? (style.display ? 1.75f : 1.25f) : (style.display ? 1.45f : 1.1f);
    const float A = (integral ? 0.93f : 0.77f) * e * s;
    const float D = (integral ? 0.26f : 0.25f) * e * s;
    // Centred on the math axis, 0.3 em above the baseline.
    const float c = (A - D) / 2 - 0.3f * s;
    // For example, a display sum at size 20 has e = 1.45, A = 22.33 and D = 7.25, so c = 7.54 − 6
    // = 1.54 and the glyph moves down by 1.54.
    MathBox run = layout_glyph_run(ctx, op, "math", e * s);
    sign.width = run.width;
    sign.items = std::move(run.items);
    // A glyph run's items are all Glyphs, so std::get always succeeds here.
    for (MathItem& item : sign.items) std::get<Glyphs>(item).top_left.y += c;
    sign.ascent = A - c;
    sign.descent = D + c;
    // Limits go above and below the sign only for signs that are not integrals, and only in
    // display style.
    above_below = style.display && !integral;
  }

  MathBox box;
  const float op_width = sign.width, op_ascent = sign.ascent, op_descent = sign.descent;
  const float lo_width = lo.width, lo_ascent = lo.ascent;
  const float up_width = up.width, up_descent = up.descent;
  if (above_below) {
    // The sign and both limits are centred on the widest of them.
    const float G = std::max({op_width, lower ? lo_width : 0.0f, upper ? up_width : 0.0f});
    place_box(box, std::move(sign), (G - op_width) / 2, 0);
    if (upper) place_box(box, std::move(up), (G - up_width) / 2, -(op_ascent + 0.12f * s + up_descent));
    if (lower) place_box(box, std::move(lo), (G - lo_width) / 2, 0.12f * s + op_descent + lo_ascent);
    box.width = G + 0.1f * s;
  } else {
    // Beside the sign, an integral's lower limit starts 0.18 em left of the sign's right edge, and
    // the upper limit of other signs starts 0.04 em right of it.
    const float m = integral ? 0.0f : 0.04f * s;
    const float n = integral ? 0.18f * s : 0.0f;
    place_box(box, std::move(sign), 0, 0);
    if (upper) place_box(box, std::move(up), op_width + m, -(op_ascent - 0.35f * s + std::min(up_descent, 0.1f * s)));
    if (lower) place_box(box, std::move(lo), op_width - n, 0.5f * lo_ascent + op_descent - 0.1f * s);
    box.width = op_width + std::max({upper ? up_width : 0.0f, lower ? lo_width : 0.0f, 0.0f}) + 0.12f * s;
  }
  return box;
}

}  // namespace qv::desk::math
