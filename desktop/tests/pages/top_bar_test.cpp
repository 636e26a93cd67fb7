// The top bar: its hint's example question and its theme switch, driven by
// the pointer through the whole frame update.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <variant>

#include "app/app_fixture.hpp"
#include "app_theme.hpp"
#include "app_update.hpp"
#include "headless_gui.hpp"
#include "pages/top_bar.hpp"
#include "search/read_question.hpp"

namespace qv::app {
namespace {

// Asked as the hint shows it, the example gets its answer.
TEST(TopBar, TheHintsExampleIsAQuestionThisModelAnswers) {
  const auto read = qv::desk::read_question(hint_question());
  ASSERT_TRUE(std::holds_alternative<qv::desk::Reading>(read));
  const auto& reading = std::get<qv::desk::Reading>(read);
  EXPECT_EQ(reading.hit.capability, "act_accumulated_value");
  EXPECT_TRUE(reading.answered) << reading.message;
}

// Where the theme button of the top bar is: the pointer is moved along the
// bar until the button is under it.
ImVec2 theme_button_position(test_support::HeadlessGui& gui, App& app) {
  gui.update([&] { update_frame(app); });
  ImGuiWindow* bar = ImGui::FindWindowByName("##top_bar");
  if (bar == nullptr) return ImVec2(-1.0f, -1.0f);
  const ImGuiID button = bar->GetID(theme_button_text(app.dark));
  const float y = bar->Pos.y + bar->Size.y * 0.5f;
  for (float x = bar->Pos.x + bar->Size.x; x > bar->Pos.x; x -= 4.0f) {
    gui.update([&] { update_frame(app); }, ImVec2(x, y));
    if (ImGui::GetCurrentContext()->HoveredId == button) return ImVec2(x, y);
  }
  return ImVec2(-1.0f, -1.0f);
}

// The switch is clicked inside the top bar, while the bar has its own
// colours pushed; afterwards every colour of the style is the new theme's
// (the About window and every panel draw with them).
TEST(TopBar, ThemeSwitchLeavesTheWholeStyleInTheNewTheme) {
  test_support::HeldThreads threads;
  auto app = test_support::make_app(threads);
  test_support::HeadlessGui gui;
  for (const bool dark : {true, false}) {
    app->dark = dark;
    apply_theme(dark);
    app->show_about = true;
    const ImVec2 button = theme_button_position(gui, *app);
    ASSERT_GE(button.x, 0.0f) << "no theme button found";
    gui.update([&] { update_frame(*app); }, button, true);
    gui.update([&] { update_frame(*app); }, button, false);
    ASSERT_EQ(app->dark, !dark);
    gui.update([&] { update_frame(*app); });
    const ImGuiStyle expected = themed_style(!dark);
    const ImGuiStyle& style = ImGui::GetStyle();
    for (int c = 0; c < ImGuiCol_COUNT; ++c) {
      const ImVec4 &got = style.Colors[c], &want = expected.Colors[c];
      EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z && got.w == want.w)
          << ImGui::GetStyleColorName(c) << " after switching from " << (dark ? "dark" : "light");
    }
  }
}

}  // namespace
}  // namespace qv::app
