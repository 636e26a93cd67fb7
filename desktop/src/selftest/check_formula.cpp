#include "selftest/check_formula.hpp"

#include <charconv>
#include <cmath>

#include "data/formula_tree.hpp"
#include "math/math_layout.hpp"

namespace qv::desk {

std::string shortest_positional(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return "NaN";
  return std::string(buffer, end);
}

std::variant<FormulaSize, std::string> check_formula(const math::TextMetrics& fonts, const JsonValue& tree,
                                                     float size) {
  if (auto fault = validate_math_tree(tree)) return *fault;
  const math::MathContext ctx{fonts, 0xffffffffu};
  const math::MathBox box = math::layout_math_node(ctx, tree, math::MathStyle{size, size, true});
  const bool bad = !std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) ||
                   !(box.width > 0.0f);
  if (bad)
    return "empty or not finite: " + shortest_positional(box.width) + " x " + shortest_positional(box.ascent) + "+" +
           shortest_positional(box.descent);
  return FormulaSize{box.width, box.ascent, box.descent};
}

}  // namespace qv::desk
