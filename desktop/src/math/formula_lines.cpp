/*
 * Lays out formula trees within a width limit. Every public entry first checks nesting_depth
 * against kMaxFormulaDepth and returns nothing for a deeper tree. An equation that fits is laid
 * out whole. Otherwise equation_segments splits its top row at wide spaces, the segments are
 * packed greedily into lines joined by one-em spaces, and fit_line shrinks any line that is still
 * too wide. A condition is never broken, only shrunk.
 */
#include "math/formula_lines.hpp"

#include <algorithm>

#include "math/formula_nodes.hpp"
#include "math/math_layout.hpp"

namespace qv::desk::math {

namespace {

bool is_breaking_space(const JsonValue& node) {
  // A space node is an array whose second element, as node_arg reads it, is its width in em; 0.99
  // rather than 1.0 allows for rounding.
  if (node_tag(node) != "s") return false;
  const JsonValue* em = node_arg(node, 1);
  const auto value = em && em->is_number() ? em->as_double() : std::nullopt;
  return value && *value >= 0.99;
}

JsonValue space_node(double em) {
  JsonArray node;
  node.push_back(JsonValue::string("s"));
  node.push_back(JsonValue::number(em));
  return JsonValue::array(std::move(node));
}

MathBox lay_out_at(const MathContext& ctx, const JsonValue& tree, float size, bool display) {
  // The base size equals the size, so the whole tree is set at one scale.
  return layout_math_node(ctx, tree, MathStyle{size, size, display});
}

// Lays a line out at the equation size, again smaller when it overflows.
FormulaLine fit_line(const MathContext& ctx, const JsonValue& line, float limit) {
  FormulaLine out{lay_out_at(ctx, line, kEquationSize, true), kEquationSize};
  if (out.box.width > limit) {
    // The scale has a floor of 0.7, so a line may still overflow. Width 300 in limit 240 gives 0.8
    // and size 16.8, but width 400 gives 0.6, raised to 0.7, so size 14.7.
    out.size = std::max(limit / out.box.width, 0.7f) * kEquationSize;
    out.box = lay_out_at(ctx, line, out.size, true);
  }
  return out;
}

}  // namespace

std::optional<MathBox> layout_formula(const MathContext& ctx, const JsonValue& tree, float size, bool display) {
  if (nesting_depth(tree) > kMaxFormulaDepth) return std::nullopt;
  return lay_out_at(ctx, tree, size, display);
}

std::vector<JsonValue> equation_segments(const JsonValue& tree) {
  if (node_tag(tree) != "g" || !node_arg(tree, 1) || !node_arg(tree, 1)->is_array()) return {tree};
  std::vector<JsonValue> segments;
  JsonArray current;
  for (const JsonValue& child : node_arg(tree, 1)->as_array()) {
    // A breaking space at the start of the row, or right after another one, has nothing to end, so
    // it is kept as an ordinary child.
    if (is_breaking_space(child) && !current.empty()) {
      segments.push_back(group_node(std::move(current)));
      current.clear();
      continue;
    }
    current.push_back(child);
  }
  if (!current.empty()) segments.push_back(group_node(std::move(current)));
  return segments;
}

std::optional<std::vector<FormulaLine>> layout_equation_lines(const MathContext& ctx, const JsonValue& tree,
                                                              float available) {
  if (nesting_depth(tree) > kMaxFormulaDepth) return std::nullopt;
  // Limits below 80 points are raised to 80.
  const float limit = std::max(available, 80.0f);
  MathBox whole = lay_out_at(ctx, tree, kEquationSize, true);
  if (whole.width <= limit) return std::vector<FormulaLine>{{std::move(whole), kEquationSize}};

  std::vector<JsonArray> lines;
  JsonArray line;
  float used = 0;
  for (JsonValue& segment : equation_segments(tree)) {
    const float width = lay_out_at(ctx, segment, kEquationSize, true).width;
    // The added kEquationSize is the one-em joining space at equation size. Example with limit 200
    // and segment widths 90, 80, 50: 90 opens a line; 21+90+80=191 fits, so used becomes 191;
    // 21+191+50=262 does not, so 50 starts the second line.
    if (!line.empty() && kEquationSize + used + width > limit) {
      lines.push_back(std::move(line));
      line.clear();
      used = 0;
    }
    // A segment wider than the limit still goes on a line of its own, since an empty line never
    // breaks; fit_line shrinks it afterwards.
    if (!line.empty()) {
      line.push_back(space_node(1.0));
      used += kEquationSize;
    }
    line.push_back(std::move(segment));
    used += width;
  }
  if (!line.empty()) lines.push_back(std::move(line));

  std::vector<FormulaLine> out;
  for (JsonArray& items : lines) out.push_back(fit_line(ctx, group_node(std::move(items)), limit));
  return out;
}

std::optional<FormulaLine> layout_condition(const MathContext& ctx, const JsonValue& tree, float available) {
  if (nesting_depth(tree) > kMaxFormulaDepth) return std::nullopt;
  const float limit = std::max(available, 80.0f);
  FormulaLine out{lay_out_at(ctx, tree, kConditionSize, false), kConditionSize};
  if (out.box.width > limit) {
    // The size shrinks in proportion to the overflow, with a floor of three quarters. Width 200 in
    // limit 160 gives 15.5 × 0.8 = 12.4, and the size never drops below 11.625.
    out.size = std::max(kConditionSize * limit / out.box.width, 0.75f * kConditionSize);
    out.box = lay_out_at(ctx, tree, out.size, false);
  }
  return out;
}

}  // namespace qv::desk::math
