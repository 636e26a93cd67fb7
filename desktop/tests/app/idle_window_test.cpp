// An idle window is not redrawn, so whatever it shows must not change with
// time alone: a focused text box draws the same frame after frame.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "app_window.hpp"
#include "pages/headless_gui.hpp"

namespace qv::app {
namespace {

TEST(IdleWindow, FocusedTextBoxDrawsTheSameAsTimePasses) {
  test_support::HeadlessGui gui;
  configure_window_io(ImGui::GetIO());
  std::string text = "0.95";
  bool focus = true, active = false;
  auto box = [&] {
    if (focus) ImGui::SetKeyboardFocusHere();
    focus = false;
    ImGui::InputText("##box", &text);
    active = ImGui::IsItemActive();
  };
  gui.frame(box);
  gui.frame(box);
  ASSERT_TRUE(active);
  const int vertices = ImGui::GetDrawData()->TotalVtxCount;
  ImGui::GetIO().DeltaTime = 0.1f;  // three seconds in steps of a tenth
  for (int frame = 0; frame < 30; ++frame) {
    gui.frame(box);
    ASSERT_TRUE(active);
    ASSERT_EQ(ImGui::GetDrawData()->TotalVtxCount, vertices) << "after " << (frame + 1) * 0.1 << " s";
  }
}

}  // namespace
}  // namespace qv::app
