#pragma once
// Small pieces every page and card is made of: colours, texts in a family
// and size, frames, blocks of a fixed width, columns, rows that wrap, links.
#include <imgui.h>

#include <functional>
#include <string>
#include <string_view>

#include "app_fonts.hpp"
#include "pages/line_breaks.hpp"
#include "palette.hpp"

namespace qv::app {

ImU32 im_colour(Colour c);
ImVec4 im_colour4(Colour c);

// The text without Unicode white space at either end.
std::string_view trim_white(std::string_view text);

// The text in upper case (full Unicode case mapping).
std::string upper_case(std::string_view text);

// One unwrapped label in a family and size; `colour` null keeps the style's
// text colour.
void text_in(FontFamily family, float size, const Colour* colour, std::string_view text);
// The same wrapped at the right edge of the current block, breaking only
// where line_breaks allows (never inside a number).
void wrapped_text_in(FontFamily family, float size, const Colour* colour, std::string_view text);
// A label in the current font and colour, wrapped the same way.
void wrapped_label(std::string_view text);

// How wide a text is drawn in a family and size, or in the current font.
TextMeasure text_measure(FontFamily family, float size);
TextMeasure text_measure_current();
// A wrapped label in the interface font slanted as italics (the program
// carries no oblique sans face, so the glyphs are sheared).
void italic_text(float size, Colour colour, std::string_view text);
// A wrapped label in the Small text style and a colour.
void small_text(Colour colour, std::string_view text);
// A wrapped plain label in the Body style.
void body_text(std::string_view text, const Colour* colour = nullptr);

// A small heading in upper case at 11.5 points in "bold".
void section_heading(Colour colour, std::string_view text);

// A frame around content: fill, outline, inner margins and corner radius.
struct FrameStyle {
  Colour fill;
  bool stroke = false;
  Colour stroke_colour;
  float margin_left = 0, margin_right = 0, margin_top = 0, margin_bottom = 0;
  float radius = 0;
};
// Draws `content` in a block of the available width less the margins, then
// the frame behind it. The frame takes the full available width.
void frame(const FrameStyle& style, const std::function<void()>& content);

// The frame of every card of the central area: outline 1 in `border`, fill
// `card`, margins 16, corner radius 10.
void card_frame(const Palette& palette, const std::function<void()>& content);

// A vertical block whose left edge is at the cursor and whose width is
// `width`: wrapping, available widths and columns inside it use that width.
void fixed_width_block(float width, const std::function<void()>& content);

// `n` columns of equal width side by side (gaps of the item spacing), each
// filled by `content(j)`; the cursor continues below the tallest.
void columns(int n, const std::function<void(int)>& content);

// Items in a row that starts a new line when the next item would pass the
// right edge of the block.
class WrapRow {
 public:
  WrapRow();
  // Call before each item, with the item's width.
  void next(float item_width);

 private:
  bool first_ = true;
  float right_edge_;
};

// The width of a label in a family and size.
float text_width(FontFamily family, float size, std::string_view text);

// True when an item this wide, placed at the cursor, ends inside the
// block's right edge.
bool fits_on_line(float item_width);

// The hover text of the last item, broken into lines no wider than the
// program's window (less the tooltip's margins) as line_breaks breaks them.
void wrapped_tooltip(std::string_view text);
// The width such a hover text wraps at in a window this wide.
float tooltip_wrap_width(float window_width, const ImGuiStyle& style);

// A hyperlink-styled clickable text (underlined while hovered); true when
// clicked with the primary button.
bool link(std::string_view text, Colour colour, float size, std::string_view id_suffix = {});

// A turning arc of the given side, in the text colour.
void spinner(float side);

// A press of the key in this frame (repeats count), by the GUI's key map.
bool key_pressed(ImGuiKey key);
// A press of Enter (either key) in this frame.
bool enter_pressed();

// Vertical space of `points`.
void space(float points);

// The cursor moved right by `points`, on the same line.
void horizontal_space(float points);

}  // namespace qv::app
