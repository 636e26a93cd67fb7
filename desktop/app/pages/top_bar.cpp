// The one row of the top bar: the brand word, the question box with its Ask
// button, and at the right end the theme switch and the About button.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "app_actions.hpp"
#include "app_theme.hpp"
#include "pages/page_helpers.hpp"
#include "pages/pages.hpp"
#include "pages/top_bar.hpp"

namespace qv::app {

namespace {

// Text width, with any "##" suffix left out by the hidden-label flag, plus the frame padding on
// both sides. This is the width ImGui gives a plain button.
float button_width(const char* text) {
  return ImGui::CalcTextSize(text, nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

void brand_button(App& app, const Palette& palette) {
  // The result is kept so the font and style are popped inside the scope; the hover check after it
  // still refers to this button.
  bool clicked;
  {
    FontScope bold(FontFamily::Bold, 19.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, im_colour(palette.accent));
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    clicked = ImGui::Button("TELVOR");
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Home");
  if (clicked) go_home(app);
}

void theme_and_about(App& app) {
  const char* theme = theme_button_text(app.dark);
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // The width the two buttons need side by side, used to start them so they end at the row's right
  // edge.
  const float total = button_width(theme) + spacing + button_width("About");
  const float right = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x;
  // On a row too narrow for that, max keeps them right after the question box instead of
  // overlapping it.
  ImGui::SameLine(std::max(right - total, ImGui::GetCursorPosX()));
  const bool switch_clicked = ImGui::Button(theme);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Switch theme");
  ImGui::SameLine();
  if (ImGui::Button("About")) app.show_about = true;
  // The theme switches after both buttons are drawn, so the whole row is drawn with one palette.
  if (switch_clicked) switch_theme(app);
}

}  // namespace

const char* theme_button_text(bool dark) { return dark ? "\u2600 Light" : "\u263e Dark"; }

std::string_view hint_question() { return "Accumulated value: P = 1000, i = 0.05, t = 10"; }

// E.g. available 800 gives 800 − 190 = 610, minus 70 = 540. Available 300 gives max(110, 160) − 70
// = 90, so the box is never narrower than 90.
float question_box_width(float available) { return std::max(available - 190.0f, 160.0f) - 70.0f; }

bool has_question(std::string_view text) { return !trim_white(text).empty(); }

void top_bar_row(App& app, const Palette& palette) {
  brand_button(app, palette);
  ImGui::SameLine(0.0f, 10.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
  ImGui::SetNextItemWidth(question_box_width(ImGui::GetContentRegionAvail().x));
  const std::string hint = "Ask in words, e.g. " + std::string(hint_question());
  ImGui::InputTextWithHint("##question", hint.c_str(), &app.question_text);
  ImGui::PopStyleVar();
  // Enter counts only on the frame it ends editing in the box.
  const bool entered = ImGui::IsItemDeactivated() && enter_pressed();
  ImGui::SameLine();
  ImGui::BeginDisabled(!has_question(app.question_text));
  const bool asked = ImGui::Button("Ask");
  ImGui::EndDisabled();
  if (asked || entered) ask_question(app);
  ImGui::SameLine();
  theme_and_about(app);
}

}  // namespace qv::app
