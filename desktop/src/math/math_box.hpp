#pragma once
// A laid-out piece of a formula: glyph runs and vector items in box-local
// coordinates (origin at the left end of the baseline, y down).
#include <memory>
#include <variant>
#include <vector>

#include "math/text_metrics.hpp"

namespace qv::desk::math {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Glyphs {
  std::shared_ptr<const LaidOutText> text;
  Vec2 top_left;
};
struct Rule {
  Vec2 min;
  Vec2 max;
};
struct Stroke {
  std::vector<Vec2> points;
  float width = 0;
};
struct Dot {
  Vec2 centre;
  float radius = 0;
};
struct Ring {
  Vec2 centre;
  float radius = 0;
  float width = 0;
};
using MathItem = std::variant<Glyphs, Rule, Stroke, Dot, Ring>;

struct MathBox {
  std::vector<MathItem> items;
  float width = 0;
  float ascent = 0;
  float descent = 0;
  bool single_letter = false;  // an identifier of exactly one character
};

// Moves source's items into target, offset by (dx, dy), and widens target's
// ascent and descent to hold them; target's width is left to the caller.
void place_box(MathBox& target, MathBox&& source, float dx, float dy);

// An empty box of the given width (a space).
MathBox space_box(float width);

}  // namespace qv::desk::math
