#pragma once
// Text metrics for layout tests: every character is half the size wide and
// the first baseline sits 0.8 of the size below the top; each request is
// recorded.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "math/formula_nodes.hpp"
#include "math/math_box.hpp"
#include "math/math_layout.hpp"
#include "math/text_metrics.hpp"

namespace qv::desk::math::test_support {

// The display size of the layout tests, and their tolerance in pixels.
inline constexpr float S = 21.0f;
inline constexpr float kTol = 1e-3f;

struct FixedText : LaidOutText {
  std::string text;
  std::string family;
  float size = 0;
  float width() const override { return 0.5f * size * static_cast<float>(char_count(text)); }
  std::optional<float> first_baseline() const override {
    if (text.empty()) return std::nullopt;
    return 0.8f * size;
  }
};

struct FixedMetrics : TextMetrics {
  std::shared_ptr<const LaidOutText> lay_out(std::string_view text, std::string_view family, float size,
                                             std::uint32_t) const override {
    auto t = std::make_shared<FixedText>();
    t->text = std::string(text);
    t->family = std::string(family);
    t->size = size;
    return t;
  }
};

// Parses a tree written as JSON text in a test.
inline JsonValue tree(std::string_view json) {
  auto parsed = json_parse(json);
  return std::get<JsonValue>(std::move(parsed));
}

struct PlacedText {
  std::string text;
  std::string family;
  float size;
  Vec2 top_left;
};

// The glyph runs of a box in order.
inline std::vector<PlacedText> texts(const MathBox& box) {
  std::vector<PlacedText> out;
  for (const MathItem& item : box.items)
    if (const auto* g = std::get_if<Glyphs>(&item)) {
      const auto& t = static_cast<const FixedText&>(*g->text);
      out.push_back({t.text, t.family, t.size, g->top_left});
    }
  return out;
}

template <typename T>
std::vector<T> items_of(const MathBox& box) {
  std::vector<T> out;
  for (const MathItem& item : box.items)
    if (const auto* x = std::get_if<T>(&item)) out.push_back(*x);
  return out;
}

// Lays out trees written as JSON over the fixed metrics, every font enabled.
class FixedLayoutTest : public ::testing::Test {
 protected:
  FixedMetrics metrics;
  MathContext ctx{metrics, 0xffffffffu};
  MathBox lay_in(std::string_view json, const MathStyle& style) { return layout_math_node(ctx, tree(json), style); }
};

}  // namespace qv::desk::math::test_support
