#include "app_fonts.hpp"

#include <array>
#include <cfloat>
#include <vector>

#include "fonts/embedded_fonts.hpp"

namespace qv::app {
namespace {

using qv::desk::FontFace;

// What the interface shows: Latin, Greek, punctuation, scripts, currency,
// arrows, mathematical operators, and the sun and moon of the theme switch.
// Every glyph is rasterised at every size, so the ranges stay narrow: the
// start-up time is the atlas's.
constexpr ImWchar kInterfaceRanges[] = {
    0x0020, 0x017F, 0x0391, 0x03C9, 0x2010, 0x2044, 0x2070, 0x209F, 0x20AC, 0x20AC,
    0x2190, 0x2199, 0x2200, 0x2265, 0x2600, 0x2600, 0x263E, 0x263E, 0,
};
// The formulas add letterlike symbols and the brackets of floors and
// ceilings and angles.
constexpr ImWchar kMathRanges[] = {
    0x0020, 0x017F, 0x0370, 0x03FF, 0x2000, 0x206F, 0x2070, 0x209F, 0x2100, 0x214F,
    0x2190, 0x21FF, 0x2200, 0x22FF, 0x2308, 0x230B, 0x27E8, 0x27EB, 0,
};

struct FamilyFaces {
  FontFamily family;
  std::vector<FontFace> faces;  // the first face wins; later ones fill gaps
  std::vector<float> sizes;     // the rasters kept, in points
};

// The first entry's first size is ImGui's default font: Body text.
const std::array<FamilyFaces, 6>& families() {
  static const std::array<FamilyFaces, 6> table{{
      {FontFamily::Proportional, {FontFace::SansBook}, {14.5f, 12.0f}},
      {FontFamily::Monospace, {FontFace::SansMono, FontFace::SansBook}, {14.0f}},
      {FontFamily::Bold, {FontFace::SansBold, FontFace::SansBook}, {11.5f, 15.0f, 19.0f, 26.0f}},
      {FontFamily::Math, {FontFace::SerifBook, FontFace::SansBook}, {15.5f, 21.0f}},
      {FontFamily::MathIt, {FontFace::SerifItalic, FontFace::SerifBook, FontFace::SansBook}, {15.5f, 21.0f}},
      {FontFamily::MathBf, {FontFace::SerifBold, FontFace::SerifBook, FontFace::SansBook}, {15.5f, 21.0f}},
  }};
  return table;
}

struct Installed {
  const ImFontAtlas* atlas = nullptr;
  std::array<std::vector<std::pair<float, ImFont*>>, 6> rasters;
};

Installed& installed() {
  static Installed state;
  return state;
}

ImFont* add_family_font(ImFontAtlas& atlas, const FamilyFaces& family, float size) {
  ImFont* font = nullptr;
  for (std::size_t i = 0; i < family.faces.size(); ++i) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes are the program's own, static
    config.MergeMode = i > 0;
    // Horizontal oversampling keeps small text crisp at fractional
    // positions; large text does without, which halves its raster.
    config.OversampleH = size < 16.0f ? 2 : 1;
    config.OversampleV = 1;
    const std::string_view bytes = qv::desk::font_bytes(family.faces[i]);
    const bool math = family.family == FontFamily::Math || family.family == FontFamily::MathIt ||
                      family.family == FontFamily::MathBf;
    font = atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), size, &config,
                                      math ? kMathRanges : kInterfaceRanges);
  }
  return font;
}

}  // namespace

std::optional<FontFamily> family_named(std::string_view name) {
  if (name == "math") return FontFamily::Math;
  if (name == "math-it") return FontFamily::MathIt;
  if (name == "math-bf") return FontFamily::MathBf;
  if (name == "bold") return FontFamily::Bold;
  if (name == "prose" || name == "proportional") return FontFamily::Proportional;
  if (name == "monospace") return FontFamily::Monospace;
  return std::nullopt;
}

void install_fonts(ImFontAtlas& atlas) {
  Installed& state = installed();
  if (state.atlas == &atlas && !atlas.Fonts.empty()) return;  // already there: nothing changes
  state = Installed{&atlas, {}};
  for (const auto& family : families()) {
    auto& rasters = state.rasters[static_cast<std::size_t>(family.family)];
    for (float size : family.sizes) rasters.emplace_back(size, add_family_font(atlas, family, size));
  }
}

ImFont* family_font(FontFamily family, float size) {
  const auto& rasters = installed().rasters[static_cast<std::size_t>(family)];
  // The smallest raster at least as large (scaled down it stays sharp), else
  // the largest.
  ImFont* best = nullptr;
  float best_size = FLT_MAX;
  ImFont* largest = nullptr;
  float largest_size = 0.0f;
  for (const auto& [raster, font] : rasters) {
    if (raster >= size - 0.01f && raster < best_size) best = font, best_size = raster;
    if (raster > largest_size) largest = font, largest_size = raster;
  }
  return best != nullptr ? best : largest;
}

FontScope::FontScope(FontFamily family, float size) : font_(family_font(family, size)) {
  if (font_ == nullptr) return;
  saved_scale_ = font_->Scale;
  // ImGui sizes the current font by its Scale when it is pushed.
  font_->Scale = size / font_->FontSize;
  ImGui::PushFont(font_);
}

FontScope::~FontScope() {
  if (font_ == nullptr) return;
  font_->Scale = saved_scale_;  // before the pop, which sizes the outer font again
  ImGui::PopFont();
}

std::optional<float> FontText::first_baseline() const {
  if (text_.empty()) return std::nullopt;
  return baseline_;
}

std::shared_ptr<const qv::desk::math::LaidOutText> FontMetrics::lay_out(std::string_view text, std::string_view family,
                                                                        float size, std::uint32_t colour) const {
  const FontFamily f = family_named(family).value_or(FontFamily::Proportional);
  ImFont* font = family_font(f, size);
  float width = 0.0f;
  float baseline = 0.0f;
  if (font != nullptr && font->FontSize > 0.0f) {
    width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    baseline = font->Ascent * size / font->FontSize;
  }
  return std::make_shared<FontText>(std::string(text), font, size, colour, width, baseline);
}

}  // namespace qv::app
