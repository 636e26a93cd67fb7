#pragma once
#include <algorithm>

namespace qv::desk::math {

struct MathStyle {
  float size = 0;       // the current font size
  float base_size = 0;  // the formula's starting size; scripts stop at half of it
  bool display = false;
};

inline MathStyle script_style(const MathStyle& s) {
  return {std::max(0.71f * s.size, 0.5f * s.base_size), s.base_size, false};
}

}  // namespace qv::desk::math
