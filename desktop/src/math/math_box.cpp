/*
 * Merges child boxes into a parent. place_box shifts every item of the source by one offset,
 * applying it point by point through a visitor over the five item kinds. It then grows the
 * target's ascent and descent to cover the moved items.
 */
#include "math/math_box.hpp"

namespace qv::desk::math {

namespace {

// Moves every point an item holds. Sizes such as radius and stroke width are left unchanged.
struct Offset {
  float dx, dy;
  void operator()(Vec2& p) const {
    p.x += dx;
    p.y += dy;
  }
  void operator()(Glyphs& g) const { (*this)(g.top_left); }
  void operator()(Rule& r) const {
    (*this)(r.min);
    (*this)(r.max);
  }
  void operator()(Stroke& s) const {
    for (Vec2& p : s.points) (*this)(p);
  }
  void operator()(Dot& d) const { (*this)(d.centre); }
  void operator()(Ring& r) const { (*this)(r.centre); }
};

}  // namespace

void place_box(MathBox& target, MathBox&& source, float dx, float dy) {
  const Offset offset{dx, dy};
  target.items.reserve(target.items.size() + source.items.size());
  for (MathItem& item : source.items) {
    std::visit(offset, item);
    target.items.push_back(std::move(item));
  }
  // A NaN candidate fails both comparisons and leaves the old extent.
  const float ascent = source.ascent - dy;
  // y grows downward, so a positive dy lowers the source. For example, ascent 10 placed at dy −4
  // reaches 14 above the target baseline.
  const float descent = source.descent + dy;
  if (ascent > target.ascent) target.ascent = ascent;
  if (descent > target.descent) target.descent = descent;
  // Clears the moved-from items so that source ends empty.
  source.items.clear();
}

MathBox space_box(float width) {
  MathBox box;
  box.width = width;
  return box;
}

}  // namespace qv::desk::math
