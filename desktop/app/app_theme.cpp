/*
 * Builds the application's ImGui look. themed_style starts from the toolkit's stock dark or light
 * colours, overwrites most colour slots with colours from the palette for that mode, then sets
 * rounding, borders and spacing; apply_theme copies the result into the live context. Palette
 * colours come as 0–255 channels and are scaled to the toolkit's 0–1 floats by rgba and mix.
 * text_style maps each TextStyle to a font family and size, and app_text_styles derives the frame
 * padding from the Body size.
 */
#include "app_theme.hpp"

#include <algorithm>

#include "palette.hpp"

namespace qv::app {
namespace {

// Divides each 0–255 channel by 255; alpha is passed separately, so the palette colour's own alpha
// is not used here.
ImVec4 rgba(Colour c, float alpha = 1.0f) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha); }

// Linear blend per channel, where t = 0 gives a and t = 1 gives b, always opaque; channels 200 and
// 100 at t = 0.5 give 150, which is 150/255 ≈ 0.59.
ImVec4 mix(Colour a, Colour b, float t) {
  return ImVec4((a.r + (b.r - a.r) * t) / 255.0f, (a.g + (b.g - a.g) * t) / 255.0f, (a.b + (b.b - a.b) * t) / 255.0f,
                1.0f);
}

void theme_colours(ImGuiStyle& style, bool dark) {
  // The stock theme fills every colour slot first, so slots not set below keep the toolkit's
  // values for that mode.
  if (dark)
    ImGui::StyleColorsDark(&style);
  else
    ImGui::StyleColorsLight(&style);
  const Palette& p = palette_for(dark);
  // The selection: the accent at a quarter (light) or 45 % (dark) strength.
  const float selection = dark ? 0.45f : 0.25f;
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = rgba(p.text);
  c[ImGuiCol_TextDisabled] = rgba(p.muted);
  c[ImGuiCol_WindowBg] = rgba(p.card);
  c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = rgba(p.card);
  c[ImGuiCol_Border] = rgba(p.border);
  c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_FrameBg] = rgba(p.field);
  c[ImGuiCol_FrameBgHovered] = mix(p.field, p.border, 0.5f);
  c[ImGuiCol_FrameBgActive] = mix(p.field, p.border, 0.8f);
  c[ImGuiCol_TitleBg] = rgba(p.panel);
  c[ImGuiCol_TitleBgActive] = rgba(p.panel);
  c[ImGuiCol_TitleBgCollapsed] = rgba(p.panel);
  c[ImGuiCol_MenuBarBg] = rgba(p.panel);
  c[ImGuiCol_ScrollbarBg] = rgba(p.field);
  c[ImGuiCol_ScrollbarGrab] = rgba(p.border);
  c[ImGuiCol_ScrollbarGrabHovered] = mix(p.border, p.muted, 0.4f);
  c[ImGuiCol_ScrollbarGrabActive] = mix(p.border, p.muted, 0.7f);
  c[ImGuiCol_CheckMark] = rgba(p.accent);
  c[ImGuiCol_SliderGrab] = rgba(p.accent);
  c[ImGuiCol_SliderGrabActive] = rgba(p.accent);
  c[ImGuiCol_Button] = mix(p.card, p.border, 0.45f);
  c[ImGuiCol_ButtonHovered] = rgba(p.border);
  c[ImGuiCol_ButtonActive] = rgba(p.accent, selection);
  c[ImGuiCol_Header] = rgba(p.accent, selection);
  c[ImGuiCol_HeaderHovered] = mix(p.panel, p.border, 0.7f);
  c[ImGuiCol_HeaderActive] = rgba(p.accent, selection);
  c[ImGuiCol_Separator] = rgba(p.border);
  c[ImGuiCol_SeparatorHovered] = rgba(p.accent, 0.6f);
  c[ImGuiCol_SeparatorActive] = rgba(p.accent);
  c[ImGuiCol_ResizeGrip] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_ResizeGripHovered] = rgba(p.accent, 0.6f);
  c[ImGuiCol_ResizeGripActive] = rgba(p.accent);
  c[ImGuiCol_TableRowBgAlt] = rgba(p.panel);  // the faint fill of striped rows
  c[ImGuiCol_TextSelectedBg] = rgba(p.accent, selection);
  c[ImGuiCol_NavHighlight] = rgba(p.accent);
}

}  // namespace

TextStyleFont text_style(TextStyle style) {
  switch (style) {
    case TextStyle::Heading: return {FontFamily::Bold, 22.0f};
    case TextStyle::Body: return {FontFamily::Proportional, 14.5f};
    case TextStyle::Button: return {FontFamily::Proportional, 14.0f};
    case TextStyle::Small: return {FontFamily::Proportional, 12.0f};
    case TextStyle::Monospace: return {FontFamily::Monospace, 14.0f};
  }
  // Reached only for a value outside the listed enumerators; it falls back to the Body font.
  return {FontFamily::Proportional, 14.5f};
}

void app_text_styles(ImGuiStyle& style) {
  style.ItemSpacing = ImVec2(8.0f, 7.0f);
  // Buttons: 10 x 5 inside; interactive widgets at least 26 high, which with
  // Body text (14.5) asks a little more than 5 above and below.
  const float body = text_style(TextStyle::Body).size;
  // With Body at 14.5 the vertical padding is (26 − 14.5) / 2 = 5.75; the max keeps it at 5 or
  // more should the Body size grow past 16.
  style.FramePadding = ImVec2(10.0f, std::max(5.0f, (26.0f - body) / 2.0f));
}

ImGuiStyle themed_style(bool dark) {
  ImGuiStyle style;
  theme_colours(style, dark);
  style.FrameBorderSize = 1.0f;  // widgets at rest carry an outline
  style.FrameRounding = 6.0f;
  style.GrabRounding = 6.0f;
  style.PopupRounding = 6.0f;
  style.ScrollbarRounding = 6.0f;
  style.WindowRounding = 10.0f;
  style.ChildRounding = 0.0f;
  style.WindowBorderSize = 1.0f;
  app_text_styles(style);
  return style;
}

void apply_theme(bool dark) {
  if (ImGui::GetCurrentContext() == nullptr) return;  // no toolkit: nothing to style
  // Replaces the whole style at once, so sizes set on the live style by other code are overwritten
  // too.
  ImGui::GetStyle() = themed_style(dark);
}

}  // namespace qv::app
