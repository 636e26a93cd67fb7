/*
 * Checks the answer block's text helpers, covering outcome headings, elapsed-time wording, value
 * truncation and copy text. It also checks, in headless ImGui frames, that a value row's hover
 * tooltip stays inside the window and wraps only when it must.
 */
#include "pages/answer_block.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <string>

#include "headless_gui.hpp"
#include "palette.hpp"

namespace qv::app {
namespace {

// Codes match exactly: lower case, a trailing blank and the empty string all fall to "Not
// computed", like INTERNAL_ERROR.
TEST(OutcomeHeading, EachCodeHasItsHeading) {
  const struct {
    const char* outcome;
    const char* heading;
  } cases[] = {
      {"SOLVED", "Answer"},
      {"NEEDS_INPUT", "A value is missing"},  // what the engine sends for a missing input
      {"MISSING_INPUT", "A value is missing"},
      {"NO_SOLUTION", "No admissible answer"},
      {"INVALID_INPUT", "An input cannot be used"},
      {"UNRECOGNIZED_FORMAT", "Not understood"},
      {"AMBIGUOUS", "More than one reading"},
      {"OUT_OF_SCOPE", "Outside this model"},
      {"INTERNAL_ERROR", "Not computed"},
      {"solved", "Not computed"},
      {"SOLVED ", "Not computed"},
      {"", "Not computed"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome_heading(OutcomeCode::read(c.outcome)), c.heading) << c.outcome;
}

// Below 1 ms there are two decimals, so 0.004 reads 0.00. From 1 to under 100 there is one
// decimal, so 12.34 reads 12.3. 100 and 250 get none, while 1234.5678 keeps all its digits and
// 1e20 is written out without an exponent.
TEST(ElapsedText, DecimalsByMagnitude) {
  const struct {
    double ms;
    const char* text;
  } cases[] = {
      {0.5, "Computed in 0.50 ms on this computer."},
      {0.004, "Computed in 0.00 ms on this computer."},
      {12.34, "Computed in 12.3 ms on this computer."},
      {1.0, "Computed in 1.0 ms on this computer."},
      {250.0, "Computed in 250 ms on this computer."},
      {100.0, "Computed in 100 ms on this computer."},
      {1234.5678, "Computed in 1234.5678 ms on this computer."},
      {1e20, "Computed in 100000000000000000000 ms on this computer."},
  };
  for (const auto& c : cases) EXPECT_EQ(elapsed_text(c.ms), c.text) << c.ms;
}

// Exactly 1500 characters pass unchanged. One more cuts the text to its first 1500 characters,
// followed by a space and an ellipsis.
TEST(ShownValueText, LongValuesAreCutAfter1500Characters) {
  const std::string exact(1500, '7');
  EXPECT_EQ(shown_value_text(exact), exact);
  EXPECT_EQ(shown_value_text(exact + "8"), exact + " \u2026");
  // Characters, not bytes: 1500 two-byte letters are kept whole.
  std::string greek;
  for (int i = 0; i < 1500; ++i) greek += "\u03b2";
  EXPECT_EQ(shown_value_text(greek), greek);
  EXPECT_EQ(shown_value_text(greek + "x"), greek + " \u2026");
  EXPECT_EQ(shown_value_text(""), "");
}

// The copy uses the raw "0.0512", not the shown "5.12%", followed by a space and the unit. With no
// unit there is no trailing space.
TEST(CopyText, RawDigitsAndUnit) {
  qv::desk::ValueRow row{"i", "rate", "5.12%", "0.0512", "%"};
  EXPECT_EQ(copy_text(row), "0.0512 %");
  row.unit.clear();
  EXPECT_EQ(copy_text(row), "0.0512");
}

// Builds a bracketed list of count copies of one long number, separated by commas, so 31 copies
// make a text of several hundred characters.
std::string listed_numbers(int count) {
  std::string list = "[";
  for (int i = 0; i < count; ++i) list += (i ? ", " : "") + std::string("0.06766764161830635");
  return list + "]";
}

// The hover text of a value row wraps to the program window's width, at
// blanks; a text without blanks is cut where it must.
TEST(ValueRow, TheHoverTextFitsTheWindow) {
  const struct {
    float window_width;
    std::string raw;
    bool one_line;
  } cases[] = {
      {760, "1628.894626777442", true},
      {760, listed_numbers(31), false},
      {1280, listed_numbers(31), false},
      {1280, listed_numbers(3), true},
      {760, std::string(2000, '9'), false},
  };
  // Each case gets a fresh headless GUI and a fixed window, then draws four frames with the mouse
  // held over the first value row so the tooltip opens.
  for (const auto& c : cases) {
    test_support::HeadlessGui gui;
    ImGui::GetIO().DisplaySize = ImVec2(c.window_width, 520.0f);
    qv::desk::ComputeResult result;
    result.outcome = qv::Outcome::Solved;
    result.rows.push_back(qv::desk::ValueRow{"g", "", c.raw, c.raw, ""});
    // The heading, then the first value row 12 in and 8 down in its frame.
    const ImVec2 over_the_value(60.0f, 46.0f);
    for (int frame = 0; frame < 4; ++frame) {
      gui.update([&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(c.window_width, 520.0f));
        ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
        answer_block(result, palette_for(false));
        ImGui::End();
      }, over_the_value);
    }
    // "##Tooltip_00" is the name ImGui gives the first tooltip window.
    const ImGuiWindow* tip = ImGui::FindWindowByName("##Tooltip_00");
    ASSERT_NE(tip, nullptr) << c.raw.size();
    ASSERT_TRUE(tip->Active) << c.raw.size();
    EXPECT_GE(tip->Pos.x, 0.0f);
    EXPECT_LE(tip->Pos.x + tip->Size.x, c.window_width) << c.window_width << " " << c.raw.size();
    // A content height under 1.5 font sizes counts as one line.
    EXPECT_EQ(tip->ContentSize.y < 1.5f * ImGui::GetFontSize(), c.one_line) << c.window_width << " " << c.raw.size();
  }
}

}  // namespace
}  // namespace qv::app
