#pragma once
// Fitting a formula into the width the page offers: an equation is broken
// at its wide spaces into lines, a line still too wide is shrunk; a
// condition is only shrunk.
#include <optional>
#include <vector>

#include "json/json.hpp"
#include "math/math_box.hpp"
#include "math/text_metrics.hpp"

namespace qv::desk::math {

inline constexpr float kEquationSize = 21.0f;
inline constexpr float kConditionSize = 15.5f;

struct FormulaLine {
  MathBox box;
  float size = 0;  // the size the line was set at
};

// The whole tree in display style at size and base size `size`; none when
// the tree is nested too deep to lay out, and the caller shows plain text.
std::optional<MathBox> layout_formula(const MathContext& ctx, const JsonValue& tree, float size, bool display = true);

// The lines of an equation in `available` points (never less than 80),
// top to bottom; none when the tree is nested too deep.
std::optional<std::vector<FormulaLine>> layout_equation_lines(const MathContext& ctx, const JsonValue& tree,
                                                              float available);

// The segments an equation breaks into: a row's children split at spaces of
// at least 0.99 em (the spaces dropped); any other tree is one segment.
std::vector<JsonValue> equation_segments(const JsonValue& tree);

// A condition in text style, shrunk to fit `available` (never less than 80)
// but not below three quarters of its size; none when nested too deep.
std::optional<FormulaLine> layout_condition(const MathContext& ctx, const JsonValue& tree, float available);

}  // namespace qv::desk::math
