// Every formula tree of the held manifest lays out: each equation into lines
// and each condition into one line, all of finite, non-negative size.
#include <gtest/gtest.h>

#include <cmath>

#include "data/manifest.hpp"
#include "fixed_metrics.hpp"
#include "math/formula_lines.hpp"

namespace qv::desk::math {
namespace {

using test_support::FixedMetrics;

bool finite_size(const MathBox& box) {
  return std::isfinite(box.width) && std::isfinite(box.ascent) && std::isfinite(box.descent) && box.width >= 0;
}

TEST(ManifestFormulas, EveryTreeLaysOutToAFiniteSize) {
  const Manifest& manifest = load_manifest(0);
  ASSERT_FALSE(manifest.caps.empty());
  FixedMetrics metrics;
  const MathContext ctx{metrics, 0xffffffffu};
  int equations = 0;
  for (const auto& [id, cap] : manifest.caps) {
    if (cap.math) {
      const auto lines = layout_equation_lines(ctx, *cap.math, 600.0f);
      ASSERT_TRUE(lines.has_value()) << id;
      ASSERT_FALSE(lines->empty()) << id;
      for (const FormulaLine& line : *lines) EXPECT_TRUE(finite_size(line.box)) << id;
      ++equations;
    }
    for (const auto& condition : cap.cond_math) {
      if (!condition) continue;
      const auto line = layout_condition(ctx, *condition, 300.0f);
      ASSERT_TRUE(line.has_value()) << id;
      EXPECT_TRUE(finite_size(line->box)) << id;
    }
  }
  EXPECT_EQ(equations, static_cast<int>(manifest.caps.size())) << "every capability has its equation's tree";
}

}  // namespace
}  // namespace qv::desk::math
