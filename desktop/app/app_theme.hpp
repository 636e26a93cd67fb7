#pragma once
// The light and dark looks of the window and the text styles of both.
#include <imgui.h>

#include "app_fonts.hpp"

namespace qv::app {

enum class TextStyle { Heading, Body, Button, Small, Monospace };

struct TextStyleFont {
  FontFamily family;
  float size;  // points
};
// Heading 22 bold, Body 14.5, Button 14, Small 12, Monospace 14.
TextStyleFont text_style(TextStyle style);

// Sets the spacing of the application's look into a style.
void app_text_styles(ImGuiStyle& style);

// Makes the dark or light look current: the toolkit's standard colours of
// that theme with the application's colours, corners and spacing.
void apply_theme(bool dark);

// The same look written into a given style, for tests and off-screen use.
ImGuiStyle themed_style(bool dark);

}  // namespace qv::app
