#pragma once
// The program's six DejaVu faces given to ImGui, and the named families the
// interface and the formula typesetting draw with. ImGui keeps one raster
// per font and size; a family is drawn at any size from its nearest raster.
#include <imgui.h>

#include <memory>
#include <optional>
#include <string_view>

#include "math/text_metrics.hpp"

namespace qv::app {

enum class FontFamily {
  Proportional,  // DejaVu Sans
  Monospace,     // DejaVu Sans Mono, then Sans
  Bold,          // DejaVu Sans Bold, then Sans
  Math,          // DejaVu Serif, then Sans
  MathIt,        // DejaVu Serif Italic, then Serif, then Sans
  MathBf,        // DejaVu Serif Bold, then Serif, then Sans
};

// The family of a formula layout's family name ("math", "math-it",
// "math-bf", "bold", "prose" or "proportional", "monospace"); none for others.
std::optional<FontFamily> family_named(std::string_view name);

// Adds the faces and families to the atlas (before it is built). Calling it
// again on an atlas that already holds them changes nothing.
void install_fonts(ImFontAtlas& atlas);

// The family's raster nearest to `size` in the installed atlas; null before
// install_fonts.
ImFont* family_font(FontFamily family, float size);

// Draws the widgets of its scope in a family at a size, then restores the
// font that was in use.
class FontScope {
 public:
  FontScope(FontFamily family, float size);
  ~FontScope();
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  ImFont* font_ = nullptr;
  float saved_scale_ = 1.0f;
};

// Text measured with the installed ImGui fonts, for the formula layout; the
// atlas must be built. Needs no window.
class FontMetrics final : public qv::desk::math::TextMetrics {
 public:
  std::shared_ptr<const qv::desk::math::LaidOutText> lay_out(std::string_view text, std::string_view family,
                                                             float size, std::uint32_t colour) const override;
};

// A laid-out text of FontMetrics: the text itself and how to draw it.
class FontText final : public qv::desk::math::LaidOutText {
 public:
  FontText(std::string text, ImFont* font, float size, std::uint32_t colour, float width, float baseline)
      : text_(std::move(text)), font_(font), size_(size), colour_(colour), width_(width), baseline_(baseline) {}
  float width() const override { return width_; }
  std::optional<float> first_baseline() const override;
  const std::string& text() const { return text_; }
  ImFont* font() const { return font_; }
  float size() const { return size_; }
  std::uint32_t colour() const { return colour_; }  // RGBA

 private:
  std::string text_;
  ImFont* font_;
  float size_;
  std::uint32_t colour_;
  float width_;
  float baseline_;
};

}  // namespace qv::app
