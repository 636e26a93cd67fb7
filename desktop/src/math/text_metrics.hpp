#pragma once
// What the formula layout needs of a text engine: a laid-out text with its
// width and the baseline of its first line. The window supplies its fonts;
// tests supply fixed metrics.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace qv::desk::math {

class LaidOutText {
 public:
  virtual ~LaidOutText() = default;
  virtual float width() const = 0;
  // Distance from the text's top to the baseline of its first glyph; none
  // when the text has no glyph.
  virtual std::optional<float> first_baseline() const = 0;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // One unwrapped section in a family ("math", "math-it", "math-bf" or
  // "prose", the interface's proportional face) at a size and colour.
  virtual std::shared_ptr<const LaidOutText> lay_out(std::string_view text, std::string_view family, float size,
                                                     std::uint32_t colour) const = 0;
};

struct MathContext {
  const TextMetrics& metrics;
  std::uint32_t colour = 0xffffffff;  // RGBA, given to every glyph run
};

}  // namespace qv::desk::math
