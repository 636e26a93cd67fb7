#pragma once
// Decisions of the top bar's row, apart from its drawing (top_bar_row).
#include <string_view>

namespace qv::app {

// The theme button names the theme it switches to.
const char* theme_button_text(bool dark);

// The question box's width in a row `available` wide.
float question_box_width(float available);

// The question the box's hint offers as an example: one of the model's own
// worked examples, so that asking it as shown gets its answer.
std::string_view hint_question();

// The Ask button acts only on a text with something besides white space.
bool has_question(std::string_view text);

}  // namespace qv::app
