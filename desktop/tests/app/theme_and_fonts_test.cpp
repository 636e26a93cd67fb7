// The two looks and the fonts, on a toolkit context without a window.
#include <gtest/gtest.h>
#include <imgui.h>

#include "app_fonts.hpp"
#include "app_theme.hpp"
#include "palette.hpp"

namespace qv::app {
namespace {

// Converts 0xRRGGBB to an opaque ImVec4 with channels from 0 to 1; for example, 0xff0000 gives (1,
// 0, 0, 1).
ImVec4 rgb(std::uint32_t hex) {
  return ImVec4(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f);
}

// Each of the four channels must match within 1e-6, which allows for float rounding of the
// division by 255.
void expect_colour(const ImVec4& got, const ImVec4& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-6) << what;
  EXPECT_NEAR(got.y, want.y, 1e-6) << what;
  EXPECT_NEAR(got.z, want.z, 1e-6) << what;
  EXPECT_NEAR(got.w, want.w, 1e-6) << what;
}

TEST(Palette, BothThemes) {
  EXPECT_EQ(dark_palette().background, (Colour{0x12, 0x11, 0x17, 255}));
  EXPECT_EQ(light_palette().background, (Colour{0xf5, 0xf4, 0xf8, 255}));
  EXPECT_EQ(dark_palette().success, (Colour{0x3d, 0xd6, 0x9b, 255}));
  EXPECT_EQ(light_palette().error, (Colour{0xb4, 0x3a, 0x2a, 255}));
  EXPECT_EQ(dark_palette().field, (Colour{0x14, 0x13, 0x1a, 255}));
  // palette_for(true) returns the dark palette object itself, not a copy.
  EXPECT_EQ(&palette_for(true), &dark_palette());
}

TEST(Theme, ColoursAndSpacingOfEachLook) {
  struct Case {
    bool dark;
    std::uint32_t field, card, text, border;
    float selection_alpha;
  } cases[] = {{false, 0xfaf9fc, 0xffffff, 0x1d1b26, 0xe0dee8, 0.25f},
               {true, 0x14131a, 0x1d1c25, 0xe8e6ef, 0x302e3b, 0.45f}};
  for (const auto& c : cases) {
    // Both looks are checked for the expected field, card, text and border colours and selection
    // alpha. Roundings, border size and spacing are the same in both looks.
    const ImGuiStyle s = themed_style(c.dark);
    expect_colour(s.Colors[ImGuiCol_FrameBg], rgb(c.field), "text field");
    expect_colour(s.Colors[ImGuiCol_WindowBg], rgb(c.card), "window");
    expect_colour(s.Colors[ImGuiCol_Text], rgb(c.text), "text");
    expect_colour(s.Colors[ImGuiCol_Border], rgb(c.border), "border");
    EXPECT_FLOAT_EQ(s.Colors[ImGuiCol_TextSelectedBg].w, c.selection_alpha);
    EXPECT_FLOAT_EQ(s.WindowRounding, 10.0f);
    EXPECT_FLOAT_EQ(s.FrameRounding, 6.0f);
    EXPECT_FLOAT_EQ(s.FrameBorderSize, 1.0f);
    EXPECT_EQ(s.ItemSpacing.x, 8.0f);
    EXPECT_EQ(s.ItemSpacing.y, 7.0f);
    EXPECT_EQ(s.FramePadding.x, 10.0f);
    // Interactive widgets with Body text are at least 26 high.
    EXPECT_GE(text_style(TextStyle::Body).size + 2 * s.FramePadding.y, 26.0f);
  }
  EXPECT_EQ(text_style(TextStyle::Heading).family, FontFamily::Bold);
  EXPECT_EQ(text_style(TextStyle::Heading).size, 22.0f);
  EXPECT_EQ(text_style(TextStyle::Small).size, 12.0f);
}

class Fonts : public ::testing::Test {
 protected:
  // A fresh context per test. A null IniFilename keeps ImGui from reading or saving window
  // settings.
  void SetUp() override {
    context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    install_fonts(*ImGui::GetIO().Fonts);
    // Building the atlas rasterises the glyphs, which FontSize and the glyph lookups below rely
    // on.
    ImGui::GetIO().Fonts->Build();
  }
  void TearDown() override { ImGui::DestroyContext(context); }
  ImGuiContext* context = nullptr;
};

// A second install_fonts adds no font, and family_font returns the same pointer. apply_theme is
// last-call-wins, so light after dark leaves the light field colour and the shared spacing.
TEST_F(Fonts, InstallTwiceChangesNothingAndApplyThemeKeepsSizes) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const int fonts = atlas.Fonts.Size;
  ImFont* heading = family_font(FontFamily::Bold, 22.0f);
  install_fonts(atlas);
  EXPECT_EQ(atlas.Fonts.Size, fonts);
  EXPECT_EQ(family_font(FontFamily::Bold, 22.0f), heading);
  // Headings come from a raster at least as large, drawn scaled down.
  EXPECT_GE(heading->FontSize, 22.0f);
  apply_theme(true);
  apply_theme(false);
  EXPECT_EQ(ImGui::GetStyle().ItemSpacing.y, 7.0f);
  expect_colour(ImGui::GetStyle().Colors[ImGuiCol_FrameBg], rgb(0xfaf9fc), "light after dark");
}

TEST_F(Fonts, FamiliesFallBackToSans) {
  // U+22BE (right angle with arc) is in DejaVu Sans but in none of the
  // serif faces.
  for (FontFamily f : {FontFamily::Math, FontFamily::MathIt, FontFamily::MathBf}) {
    ImFont* font = family_font(f, 21.0f);
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->FindGlyphNoFallback(0x22BE), nullptr) << static_cast<int>(f);
    EXPECT_NE(font->FindGlyphNoFallback(0x03B1), nullptr) << static_cast<int>(f);  // alpha
  }
}

// Laying out at half the size halves the width within 0.01. An empty string has no first baseline.
// The math-it and math-bf families measure "x" differently.
TEST_F(Fonts, MetricsMeasureWithTheFamilyAtTheSize) {
  FontMetrics metrics;
  auto wide = metrics.lay_out("MMMM", "math", 21.0f, 0xffffffff);
  auto half = metrics.lay_out("MMMM", "math", 10.5f, 0xffffffff);
  EXPECT_GT(wide->width(), 0.0f);
  EXPECT_NEAR(half->width(), wide->width() / 2, 0.01f);
  EXPECT_GT(*wide->first_baseline(), 0.0f);
  EXPECT_FALSE(metrics.lay_out("", "math", 21.0f, 0)->first_baseline());
  EXPECT_NE(metrics.lay_out("x", "math-it", 21.0f, 0)->width(), metrics.lay_out("x", "math-bf", 21.0f, 0)->width());
}

}  // namespace
}  // namespace qv::app
