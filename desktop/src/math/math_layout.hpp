#pragma once
// Typesetting of a validated formula tree into a MathBox. Every distance is
// a fixed multiple of the current size; of the fonts only the width of laid-
// out text and its first baseline are used.
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "math/math_box.hpp"
#include "math/math_style.hpp"
#include "math/text_metrics.hpp"

namespace qv::desk::math {

// Nesting (of JSON arrays) beyond which a tree is not laid out at all: the
// deepest a parsed document can be.
inline constexpr std::size_t kMaxFormulaDepth = kJsonMaxDepth;

MathBox layout_math_node(const MathContext& ctx, const JsonValue& node, const MathStyle& style);

MathBox layout_glyph_run(const MathContext& ctx, std::string_view text, std::string_view family, float size);
MathBox layout_row(const MathContext& ctx, const JsonArray& children, const MathStyle& style);
MathBox layout_fraction(const MathContext& ctx, const JsonValue& numerator, const JsonValue& denominator, bool bar,
                        const MathStyle& style);
MathBox layout_root(const MathContext& ctx, const JsonValue& body, const JsonValue* index, const MathStyle& style);
MathBox layout_accent(const MathContext& ctx, std::string_view name, const JsonValue& base, const MathStyle& style);

MathBox layout_scripts(const MathContext& ctx, const JsonValue& base, const JsonValue* subscript,
                       const JsonValue* superscript, const MathStyle& style);
MathBox layout_large_operator(const MathContext& ctx, std::string_view op, const JsonValue* lower,
                              const JsonValue* upper, const MathStyle& style);

MathBox layout_delimited(const MathContext& ctx, std::string_view open, std::string_view close, MathBox body,
                         const MathStyle& style);
MathBox stretchy_delimiter(const MathContext& ctx, std::string_view text, float ascent, float descent, float size);
std::vector<Vec2> paren_curve(float top, float bottom, float width, bool closing);
MathBox layout_matrix(const MathContext& ctx, const JsonValue& rows, std::string_view open, std::string_view close,
                      std::string_view align, const MathStyle& style);

// Ascent and descent of a glyph run as fractions of its size, by the
// characters it holds.
float glyph_ascent_em(std::string_view text);
float glyph_descent_em(std::string_view text);

}  // namespace qv::desk::math
