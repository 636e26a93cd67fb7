#pragma once
// Decisions of the top bar's row, apart from its drawing (top_bar_row).
#include <string_view>

namespace qv::app {

// The theme button names the theme it switches to.
const char* theme_button_text(bool dark);

// The question box's width in a row `available` wide.
float question_box_width(float available);

// The Ask button acts only on a text with something besides white space.
bool has_question(std::string_view text);

}  // namespace qv::app
