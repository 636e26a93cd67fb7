/*
 * Building blocks for page layout with Dear ImGui: colour conversion, Unicode trimming and
 * upper-casing through ICU, labels in a chosen font family and size, and wrapping that hands line
 * breaking to wrap_text and break_lines with a width measurer. Several helpers write to ImGui's
 * internal window state (WorkRect, ContentRegionRect, the DC cursor) so that a block narrows the
 * width seen by wrapping and by available-width queries. fixed_width_block, frame and columns
 * build on that, and frame paints its background after its content by means of a draw-list
 * splitter. Wrapping helpers read the room to the right edge at the moment they are called.
 */
#include "pages/page_helpers.hpp"

#include <imgui_internal.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "app_theme.hpp"
#include "pages/line_breaks.hpp"

namespace qv::app {

namespace {

// Falls back to the current font when the family has no font at this size.
ImFont* font_of(FontFamily family, float size) {
  ImFont* font = family_font(family, size);
  return font ? font : ImGui::GetFont();
}

// FLT_MAX as the wrap width means the text is measured as one unwrapped line.
float measured_width(ImFont* font, float size, std::string_view text) {
  return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

// The room from the cursor to the right edge of the block.
float room_to_right_edge() {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // Clamped to 1 so wrapping never gets a zero or negative width when the cursor is already past
  // the edge.
  return std::max(window->WorkRect.Max.x - window->DC.CursorPos.x, 1.0f);
}

}  // namespace

ImU32 im_colour(Colour c) { return IM_COL32(c.r, c.g, c.b, c.a); }
ImVec4 im_colour4(Colour c) { return ImGui::ColorConvertU32ToFloat4(im_colour(c)); }

std::string_view trim_white(std::string_view text) {
  // ICU's UTF-8 macros take int32_t offsets, so the length is converted once here.
  const auto length = static_cast<int32_t>(text.size());
  int32_t begin = 0;
  while (begin < length) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(text.data(), next, length, c);
    // An ill-formed byte sequence yields a negative code point, which stops trimming as if it were
    // a visible character.
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    begin = next;
  }
  int32_t end = length;
  // Stopping at `begin` makes all-white text come back as an empty view without scanning past the
  // front.
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV(text.data(), 0, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = previous;
  }
  // The result is a view into the caller's text and is only valid while that text lives.
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

std::string upper_case(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The root locale gives locale-independent mapping, and full case mapping can change the length:
  // "ß" becomes "SS".
  u.toUpper(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

void text_in(FontFamily family, float size, const Colour* colour, std::string_view text) {
  FontScope scope(family, size);
  // The colour is pushed only when given, and popped under the same condition so the style stack
  // stays balanced.
  if (colour) ImGui::PushStyleColor(ImGuiCol_Text, im_colour(*colour));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  if (colour) ImGui::PopStyleColor();
}

void wrapped_text_in(FontFamily family, float size, const Colour* colour, std::string_view text) {
  // Measured in the same family and size as it is drawn, so the breaks match the drawn widths.
  text_in(family, size, colour, wrap_text(text, room_to_right_edge(), text_measure(family, size)));
}

void wrapped_label(std::string_view text) {
  ImGui::TextUnformatted(wrap_text(text, room_to_right_edge(), text_measure_current()).c_str());
}

TextMeasure text_measure(FontFamily family, float size) {
  ImFont* font = font_of(family, size);
  // The font pointer and size are captured by value; later font pushes do not change what this
  // measurer measures.
  return [font, size](std::string_view t) { return measured_width(font, size, t); };
}

// Captures the font current at this call, not at the time of measuring.
TextMeasure text_measure_current() {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  return [font, size](std::string_view t) { return measured_width(font, size, t); };
}

// Each glyph is one quad of four vertices; its top and bottom are sheared
// about its own line's baseline, so wrapped lines stay aligned.
void italic_text(float size, Colour colour, std::string_view text) {
  constexpr float kSlant = 0.2f;
  ImDrawList* painter = ImGui::GetWindowDrawList();
  // The vertex count before drawing marks where this label's glyphs start, so only those vertices
  // are sheared.
  const int first = painter->VtxBuffer.Size;
  const float top = ImGui::GetCursorScreenPos().y;
  wrapped_text_in(FontFamily::Proportional, size, &colour, text);
  ImFont* font = font_of(FontFamily::Proportional, size);
  // The line pitch is taken to be the font size.
  const float line = size;
  // Offset from a line's top to its baseline: the font's ascent scaled from its native size to
  // `size`.
  const float baseline = font->Ascent * size / font->FontSize;
  // Stepping by 4 walks glyph quads; the q + 3 check skips a trailing partial quad.
  for (int q = first; q + 3 < painter->VtxBuffer.Size; q += 4) {
    ImDrawVert* quad = &painter->VtxBuffer[q];
    const float quad_top = std::min({quad[0].pos.y, quad[1].pos.y, quad[2].pos.y, quad[3].pos.y});
    // Finds the quad's line by rounding its offset from the block top to a multiple of the line
    // height. With size 16, top 100 and a quad top of 117, floor(17.5 / 16) = 1, so line_top is
    // 116.
    const float line_top = top + std::floor((quad_top - top + 0.5f) / line) * line;
    // Points above the baseline move right and points below it move left, by 0.2 of their distance
    // from it; a point 10 above the baseline moves 2 to the right.
    for (int k = 0; k < 4; ++k) quad[k].pos.x += (line_top + baseline - quad[k].pos.y) * kSlant;
  }
}

void small_text(Colour colour, std::string_view text) {
  const TextStyleFont small = text_style(TextStyle::Small);
  wrapped_text_in(small.family, small.size, &colour, text);
}

void body_text(std::string_view text, const Colour* colour) {
  const TextStyleFont body = text_style(TextStyle::Body);
  wrapped_text_in(body.family, body.size, colour, text);
}

void section_heading(Colour colour, std::string_view text) {
  text_in(FontFamily::Bold, 11.5f, &colour, upper_case(text));
}

void fixed_width_block(float width, const std::function<void()>& content) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float left = window->DC.CursorPos.x;
  // A negative width is treated as zero.
  const float right = left + std::max(width, 0.0f);
  const float saved_work = window->WorkRect.Max.x;
  const float saved_content = window->ContentRegionRect.Max.x;
  // The group makes the content one item, so callers can read its bounds with GetItemRectMax. Both
  // right edges are restored before EndGroup, so nested blocks unwind in order.
  ImGui::BeginGroup();
  window->WorkRect.Max.x = right;
  window->ContentRegionRect.Max.x = right;
  content();
  window->WorkRect.Max.x = saved_work;
  window->ContentRegionRect.Max.x = saved_content;
  ImGui::EndGroup();
}

void frame(const FrameStyle& style, const std::function<void()>& content) {
  ImDrawList* painter = ImGui::GetWindowDrawList();
  const ImVec2 top_left = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawListSplitter splitter;
  // Content goes to channel 1 and the frame to channel 0, so a background painted after its size
  // is known still lies behind the content.
  splitter.Split(painter, 2);
  splitter.SetCurrentChannel(painter, 1);
  ImGui::BeginGroup();
  // A zero-height Dummy of the full width makes the group span the whole available width.
  ImGui::Dummy(ImVec2(width, 0.0f));
  ImGui::SetCursorScreenPos(ImVec2(top_left.x + style.margin_left, top_left.y + style.margin_top));
  fixed_width_block(width - style.margin_left - style.margin_right, content);
  // Bottom of the content's group, which fixed_width_block leaves as the last item.
  const float content_bottom = ImGui::GetItemRectMax().y;
  ImGui::SetCursorScreenPos(ImVec2(top_left.x, content_bottom));
  ImGui::Dummy(ImVec2(width, style.margin_bottom));
  ImGui::EndGroup();
  const ImVec2 bottom_right(top_left.x + width, content_bottom + style.margin_bottom);
  splitter.SetCurrentChannel(painter, 0);
  painter->AddRectFilled(top_left, bottom_right, im_colour(style.fill), style.radius);
  if (style.stroke) painter->AddRect(top_left, bottom_right, im_colour(style.stroke_colour), style.radius, 0, 1.0f);
  splitter.Merge(painter);
}

void card_frame(const Palette& palette, const std::function<void()>& content) {
  // Fields in order: fill, stroke on, stroke colour, left, right, top and bottom margins, radius.
  frame(FrameStyle{palette.card, true, palette.border, 16, 16, 16, 16, 10}, content);
}

void columns(int n, const std::function<void(int)>& content) {
  n = std::max(n, 1);
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  // For example, 760 available, a gap of 8 and 3 columns give (760 - 16) / 3 = 248 per column.
  const float width = (ImGui::GetContentRegionAvail().x - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
  float bottom = start.y;
  for (int j = 0; j < n; ++j) {
    ImGui::SetCursorScreenPos(ImVec2(start.x + static_cast<float>(j) * (width + gap), start.y));
    ImGui::PushID(j);
    fixed_width_block(width, [&] { content(j); });
    ImGui::PopID();
    bottom = std::max(bottom, ImGui::GetItemRectMax().y);
  }
  // Putting the cursor back at the start and adding one Dummy of the tallest height makes the
  // layout continue below every column.
  ImGui::SetCursorScreenPos(start);
  ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, bottom - start.y));
}

// The right edge is fixed at construction; later changes to the block do not move it.
WrapRow::WrapRow() : right_edge_(ImGui::GetCurrentWindow()->WorkRect.Max.x) {}

// The first item stays where the cursor is. Later ones go on the same line and move to a new line
// when they would end past the edge.
void WrapRow::next(float item_width) {
  if (first_) {
    first_ = false;
    return;
  }
  ImGui::SameLine();
  if (ImGui::GetCursorScreenPos().x + item_width > right_edge_) ImGui::NewLine();
}

float text_width(FontFamily family, float size, std::string_view text) {
  return measured_width(font_of(family, size), size, text);
}

bool fits_on_line(float item_width) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // An item ending exactly at the edge counts as fitting.
  return window->DC.CursorPos.x + item_width <= window->WorkRect.Max.x;
}

// A tooltip keeps the style's window margins inside and the safe-area margins
// outside; wider than what is left, it would be pushed past the window's edge.
float tooltip_wrap_width(float window_width, const ImGuiStyle& style) {
  // For example, a 1280 window with padding 8 and safe-area padding 3 gives 1280 - 2 × 11 = 1258.
  // The result is at least 1.
  return std::max(window_width - 2.0f * (style.WindowPadding.x + style.DisplaySafeAreaPadding.x), 1.0f);
}

void wrapped_tooltip(std::string_view text) {
  ImGui::BeginTooltip();
  const float width = tooltip_wrap_width(ImGui::GetIO().DisplaySize.x, ImGui::GetStyle());
  ImGui::TextUnformatted(wrap_text(text, width, text_measure_current()).c_str());
  ImGui::EndTooltip();
}

// The text wraps at the right edge of the block; while hovered, every line
// is underlined.
bool link(std::string_view text, Colour colour, float size, std::string_view id_suffix) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImFont* font = font_of(FontFamily::Proportional, size);
  const TextMeasure measure = text_measure(FontFamily::Proportional, size);
  // Broken at the room left to the block's edge when the link is drawn; the button covers the
  // widest line.
  const std::vector<std::string_view> lines = break_lines(text, room_to_right_edge(), measure);
  float width = 0.0f;
  for (std::string_view line : lines) width = std::max(width, measure(line));
  // One size per line, matching how the lines are painted below.
  const float height = size * static_cast<float>(lines.size());
  // The ID comes from the text plus the optional suffix, so links with equal text need different
  // suffixes.
  ImGui::PushID(text.data(), text.data() + text.size());
  if (!id_suffix.empty()) ImGui::PushID(id_suffix.data(), id_suffix.data() + id_suffix.size());
  // At least 1 wide and one line tall, so empty text still gets a button.
  const bool clicked = ImGui::InvisibleButton("link", ImVec2(std::max(width, 1.0f), std::max(height, size)));
  if (!id_suffix.empty()) ImGui::PopID();
  ImGui::PopID();
  const bool hovered = ImGui::IsItemHovered();
  if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  ImDrawList* painter = ImGui::GetWindowDrawList();
  float y = pos.y;
  for (std::string_view line : lines) {
    painter->AddText(font, size, ImVec2(pos.x, y), im_colour(colour), line.data(), line.data() + line.size());
    if (hovered)
      painter->AddLine(ImVec2(pos.x, y + size), ImVec2(pos.x + measure(line), y + size), im_colour(colour), 1.0f);
    y += size;
  }
  return clicked;
}

void spinner(float side) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(side, side));
  // Inset by 2 so the 2-point stroke stays inside the reserved square.
  const float radius = side * 0.5f - 2.0f;
  const ImVec2 centre(pos.x + side * 0.5f, pos.y + side * 0.5f);
  // The arc turns 6 radians per second and spans 4.5 radians, leaving a gap; 24 segments draw it.
  const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
  ImDrawList* painter = ImGui::GetWindowDrawList();
  painter->PathArcTo(centre, radius, start, start + 4.5f, 24);
  painter->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), ImDrawFlags_None, 2.0f);
}

bool key_pressed(ImGuiKey key) {
  const int index = ImGui::GetIO().KeyMap[key];
  // A key with no entry in the key map (negative index) never counts as pressed.
  return index >= 0 && ImGui::IsKeyPressed(index, true);
}

bool enter_pressed() { return key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter); }

// Moves the cursor down by exactly `points` (no item spacing added) and
// lets the block's extent follow it.
void space(float points) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  window->DC.CursorPos.y += points;
  // Raising CursorMaxPos makes the window's content include the space even when nothing follows
  // it.
  window->DC.CursorMaxPos.y = std::max(window->DC.CursorMaxPos.y, window->DC.CursorPos.y);
}

void horizontal_space(float points) {
  ImGui::Dummy(ImVec2(points, 0.0f));
  // SameLine with no spacing starts the next item right after the gap.
  ImGui::SameLine(0.0f, 0.0f);
}

}  // namespace qv::app
