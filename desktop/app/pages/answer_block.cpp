/*
 * Draws the result of a computation: a heading in the success or error colour, then, for a solved
 * result, one framed row per value followed by the equation line, assumptions and timing in small
 * muted text. An unsolved result shows only its heading and message. Each value row lays out name,
 * " = ", value and unit as runs that wrap within the row, with a Copy button placed at the top
 * right by moving the cursor and restoring it afterwards. Long values are cut for display, while
 * the tooltip and the clipboard use the raw text.
 */
#include "pages/answer_block.hpp"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "app_fonts.hpp"
#include "app_theme.hpp"
#include "engine/outcome.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {

namespace {

// Counted in UTF-8 characters, not bytes, by shown_value_text.
constexpr std::size_t kMaxValueChars = 1500;

// Declared here because answer_block calls it before its definition further down.
void value_row(const qv::desk::ValueRow& row, const Palette& palette, std::size_t index);

}  // namespace

// The engine answers a missing input with NEEDS_INPUT; it is shown under the
// heading meant for a missing value. A code the engine does not write gets
// the heading of an internal error.
std::string_view outcome_heading(const OutcomeCode& code) {
  // A code the engine does not write has no Outcome and is shown as not computed.
  const std::optional<Outcome>& outcome = code.known();
  if (!outcome) return "Not computed";
  switch (*outcome) {
    case Outcome::Solved: return "Answer";
    case Outcome::NeedsInput:
    case Outcome::MissingInput: return "A value is missing";
    case Outcome::NoSolution: return "No admissible answer";
    case Outcome::InvalidInput: return "An input cannot be used";
    case Outcome::UnrecognizedFormat: return "Not understood";
    case Outcome::Ambiguous: return "More than one reading";
    case Outcome::OutOfScope: return "Outside this model";
    case Outcome::InternalError: return "Not computed";
  }
  return "Not computed";  // not reached: every enumerator is listed above
}

std::string elapsed_text(double ms) {
  char buffer[400];
  // Under 1 ms two decimals, under 100 ms one: 0.456 gives 0.46, and 12.34 gives 12.3.
  if (ms < 100.0) {
    std::snprintf(buffer, sizeof buffer, ms < 1.0 ? "%.2f" : "%.1f", ms);
  } else {
    // The shortest digits that read back as the same double, never in
    // exponent form: 250.0 gives 250.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, ms, std::chars_format::fixed).ptr;
    *end = '\0';
  }
  return "Computed in " + std::string(buffer) + " ms on this computer.";
}

std::string shown_value_text(std::string_view text) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) are skipped, so chars counts characters; the cut falls at the
    // start of the 1501st character, never inside one, and text of exactly 1500 characters is kept
    // whole.
    if ((static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) continue;
    if (chars == kMaxValueChars) return std::string(text.substr(0, i)) + " \u2026";
    ++chars;
  }
  return std::string(text);
}

// The raw digits, with the unit after one space when there is one.
std::string copy_text(const qv::desk::ValueRow& row) { return row.unit.empty() ? row.raw : row.raw + " " + row.unit; }

void answer_block(const qv::desk::ComputeResult& result, const Palette& palette) {
  text_in(FontFamily::Bold, 17.0f, result.solved() ? &palette.success : &palette.error,
          outcome_heading(result.outcome));
  if (!result.solved()) {
    body_text(result.message);
    return;
  }
  const FrameStyle value_frame{palette.field, false, {}, 12, 12, 8, 8, 8};
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    frame(value_frame, [&] { value_row(result.rows[i], palette, i); });
    space(2.0f);
  }
  if (!result.equation_line.empty()) small_text(palette.muted, result.equation_line);
  if (!result.assumptions.empty()) {
    std::string joined;
    // Joined with "; ", so assumptions "a" and "b" give "a; b".
    for (const std::string& a : result.assumptions) joined += (joined.empty() ? "" : "; ") + a;
    small_text(palette.muted, "Assumes: " + joined);
  }
  small_text(palette.muted, elapsed_text(result.elapsed_ms));
}

namespace {

// The name, " = ", the value and the unit as one wrapping line of runs.
void value_line(const qv::desk::ValueRow& row, const Palette& palette, float wrap_width) {
  struct Run {
    FontFamily family;
    float size;
    Colour colour;
    std::string text;
  };
  std::vector<Run> runs = {{FontFamily::Monospace, 17.0f, palette.accent, row.name},
                           {FontFamily::Monospace, 17.0f, palette.muted, " = "},
                           {FontFamily::Bold, 19.0f, palette.text, shown_value_text(row.text)}};
  if (!row.unit.empty()) runs.push_back({FontFamily::Proportional, 16.0f, palette.text, " " + row.unit});

  ImGui::BeginGroup();
  const float left = ImGui::GetCursorScreenPos().x;
  // At least 1 wide, so a tiny or negative width still leaves a right edge past the left.
  const float right = left + std::max(wrap_width, 1.0f);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (i > 0) {
      ImGui::SameLine(0.0f, 0.0f);
      // A run that would cross the right edge starts a new line, unless the cursor is still at the
      // left edge, so no empty line appears.
      if (ImGui::GetCursorScreenPos().x + text_width(run.family, run.size, run.text) > right &&
          ImGui::GetCursorScreenPos().x > left)
        ImGui::NewLine();
    }
    // The remaining room goes to wrap_text, so a run too long for a whole line wraps inside
    // itself.
    const float room = std::max(right - ImGui::GetCursorScreenPos().x, 1.0f);
    text_in(run.family, run.size, &run.colour, wrap_text(run.text, room, text_measure(run.family, run.size)));
  }
  ImGui::EndGroup();
  // Hovering anywhere on the group shows the full raw value, including what shown_value_text cut
  // off.
  if (ImGui::IsItemHovered()) wrapped_tooltip(row.raw);
}

void copy_button(const qv::desk::ValueRow& row) {
  const TextStyleFont small = text_style(TextStyle::Small);
  FontScope scope(small.family, small.size);
  if (ImGui::SmallButton("Copy")) ImGui::SetClipboardText(copy_text(row).c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
}

void value_row(const qv::desk::ValueRow& row, const Palette& palette, std::size_t index) {
  // The row index as ID keeps apart the Copy buttons of different rows, which share one label.
  ImGui::PushID(static_cast<int>(index));
  const float available = ImGui::GetContentRegionAvail().x;
  const float row_left = ImGui::GetCursorScreenPos().x;
  const float row_top = ImGui::GetCursorScreenPos().y;
  // 60 points are left free at the right for the Copy button.
  value_line(row, palette, available - 60.0f);
  const float line_bottom = ImGui::GetItemRectMax().y;
  // The Copy button at the right end of the line.
  const ImVec2 resume = ImGui::GetCursorScreenPos();
  const TextStyleFont small = text_style(TextStyle::Small);
  // The width SmallButton takes: the label's width plus the horizontal frame padding on both
  // sides.
  const float button_width = text_width(small.family, small.size, "Copy") + 2.0f * ImGui::GetStyle().FramePadding.x;
  ImGui::SetCursorScreenPos(ImVec2(row_left + available - button_width, row_top));
  copy_button(row);
  // Back below the value line, whatever the button moved, so the label follows the whole line.
  ImGui::SetCursorScreenPos(ImVec2(resume.x, std::max(resume.y, line_bottom)));
  if (!row.label.empty()) small_text(palette.muted, row.label);
  ImGui::PopID();
}

}  // namespace

}  // namespace qv::app
