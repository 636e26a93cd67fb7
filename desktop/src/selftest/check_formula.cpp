/*
 * Validates a formula tree, lays it out off screen in display style at the given size and returns
 * its width, height and depth, or a fault text in which shortest_positional writes the measured
 * floats.
 */
#include "selftest/check_formula.hpp"

#include <charconv>
#include <cmath>

#include "data/formula_tree.hpp"
#include "math/math_layout.hpp"
#include "text/ascii_digit.hpp"

namespace qv::desk {

// For 0.0015f the scientific form "1.5e-03" gives digits "15" and point -2, so "0.0015"; for
// 1.25e20f it gives "125" and point 21, so "125" followed by 18 zeros.
std::string shortest_positional(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // The shortest digits come from the scientific form ("-1.25e+20"); they
  // are then written out positionally, padded with zeros.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (ec != std::errc()) return "NaN";
  const std::string text(buffer, end);
  const auto e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (is_ascii_digit(c)) digits += c;
  const int exponent = std::stoi(text.substr(e + 1));
  const bool negative = text[0] == '-';
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return negative ? "-0" : "0";
  std::string out;
  const int point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return negative ? "-" + out : out;
}

std::variant<FormulaSize, std::string> check_formula(const math::TextMetrics& fonts, const JsonValue& tree,
                                                     float size) {
  if (auto fault = validate_math_tree(tree)) return *fault;
  const math::MathContext ctx{fonts, 0xffffffffu};
  // The base size equals the size, so scripts shrink at most to half of it.
  const math::MathBox box = math::layout_math_node(ctx, tree, math::MathStyle{size, size, true});
  // The negated test rejects zero, negative and NaN widths; ascent and descent need only be
  // finite.
  const bool bad = !std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) ||
                   !(box.width > 0.0f);
  if (bad)
    return "empty or not finite: " + shortest_positional(box.width) + " x " + shortest_positional(box.ascent) + "+" +
           shortest_positional(box.descent);
  return FormulaSize{box.width, box.ascent, box.descent};
}

}  // namespace qv::desk
