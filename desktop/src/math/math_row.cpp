/*
 * Lays out a row of formula nodes left to right, adding spacing by context. "o" nodes get equal
 * gaps on both sides, sized by whether they act as binary or unary. "p" nodes get space after
 * them. Multi-letter names in "r" nodes are set off from certain neighbours. A PreviousKind value
 * carries what came before each child through the loop.
 */
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "math/formula_nodes.hpp"
#include "math/math_layout.hpp"

namespace qv::desk::math {

namespace {

// What the previous child of a row was, for the spacing of the next one:
// none, an opening or closing bracket, or the child's tag.
struct PreviousKind {
  std::string_view kind;  // "" for none
  bool is(std::string_view k) const { return kind == k; }
};

// An operator is treated as unary at the start of a row, or after an opening bracket or an "o",
// "p" or "s" node, as with the minus in "(−x".
bool unary_after(const PreviousKind& p) {
  return p.is("") || p.is("open") || p.is("o") || p.is("p") || p.is("s");
}

// Children after which a function name is set off, and before which one is
// followed by a space.
bool spaced_from_function(std::string_view tag) {
  for (std::string_view t : {"^_", "^", "_", "a", "d", "f", "g", "i", "k", "n", "q"})
    if (tag == t) return true;
  return false;
}

// A binary operator takes 0.22 em and none when unary; anything else 0.28.
float operator_gap_em(std::string_view text, bool unary) {
  static constexpr std::u32string_view kBinary = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";
  const auto length = static_cast<std::int32_t>(text.size());
  // Only a single-character text can be binary. For example, "+" gets 0.22 em, or none when unary,
  // while "=" or "+=" get 0.28.
  if (char_count(text) == 1) {
    std::int32_t i = 0;
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    if (c >= 0 && kBinary.find(static_cast<char32_t>(c)) != kBinary.npos) return unary ? 0.0f : 0.22f;
  }
  return 0.28f;
}

// Requires an "r" node of two or more alphabetic code points. For example, "sin" qualifies, while
// "x" and "d2" do not.
bool is_function_name(const JsonValue& child) {
  if (node_tag(child) != "r") return false;
  const std::string_view text = node_text(child, 1);
  if (char_count(text) < 2) return false;
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    if (c < 0 || !u_isUAlphabetic(c)) return false;
  }
  return true;
}

// Bracket texts in "r" nodes become "open" or "close". Every other child reports its tag, which is
// "" for values that are not nodes.
std::string_view kind_after(const JsonValue& child) {
  const std::string_view tag = node_tag(child);
  if (tag == "r") {
    const std::string_view text = node_text(child, 1);
    if (text == "(" || text == "[" || text == "{") return "open";
    if (text == ")" || text == "]" || text == "}") return "close";
  }
  return tag;
}

}  // namespace

MathBox layout_row(const MathContext& ctx, const JsonArray& children, const MathStyle& style) {
  const float s = style.size;
  // At script sizes (below 0.99 of the base size) outside display style, operator gaps shrink to
  // 0.6 of their full size.
  const bool full = s >= 0.99f * style.base_size || style.display;
  PreviousKind previous;
  MathBox row;
  float x = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const JsonValue& child = children[i];
    const std::string_view tag = node_tag(child);
    if (tag == "o") {
      const std::string_view text = node_text(child, 1);
      // For example, a binary "+" at size 20 gets 4.4 before and after.
      const float gap = operator_gap_em(text, unary_after(previous)) * s * (full ? 1.0f : 0.6f);
      x += gap;
      MathBox op = layout_glyph_run(ctx, text, "math", s);
      const float width = op.width;
      place_box(row, std::move(op), x, 0);
      x += width + gap;
      previous.kind = "o";
      continue;
    }
    const bool function = is_function_name(child);
    // A function name gets 0.2 em before it after a closing bracket or a listed child, and 0.2 em
    // after it when the next child is listed, as in "x sin y". An "r" bracket after the name gets
    // no space.
    if (function && (previous.is("close") || spaced_from_function(previous.kind))) x += 0.2f * s;
    MathBox box = layout_math_node(ctx, child, style);
    const float width = box.width;
    place_box(row, std::move(box), x, 0);
    x += width;
    // A "p" node gets 0.17 em after it.
    if (tag == "p") x += 0.17f * s;
    if (function && i + 1 < children.size() && spaced_from_function(node_tag(children[i + 1]))) x += 0.2f * s;
    previous.kind = kind_after(child);
  }
  row.width = x;
  return row;
}

}  // namespace qv::desk::math
