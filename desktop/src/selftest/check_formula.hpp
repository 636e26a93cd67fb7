#pragma once
// The self-test's measurement of one formula tree, laid out off screen as
// the capability page lays out an equation.
#include <string>
#include <variant>

#include "json/json.hpp"
#include "math/text_metrics.hpp"

namespace qv::desk {

struct FormulaSize {
  float width = 0;
  float height = 0;  // above the baseline
  float depth = 0;   // below it
};

// The size, or the fault: the tree's own, or "empty or not finite: W x H+D".
std::variant<FormulaSize, std::string> check_formula(const math::TextMetrics& fonts, const JsonValue& tree,
                                                     float size);

// A float in plain positional notation with the fewest digits that read
// back as the same float; "inf", "-inf" and "NaN" for the special values.
std::string shortest_positional(float value);

}  // namespace qv::desk
