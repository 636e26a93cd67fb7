// The window draws frames after a wake-up until one shows the same as the
// frame before, and then sleeps: what it last drew is what it would draw.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <string>

#include "frame_fingerprint.hpp"
#include "frame_settling.hpp"
#include "pages/headless_gui.hpp"

namespace qv::app {
namespace {

// A page whose scroll region holds `rows` cards as wide as the region: once
// they outgrow it, its scrollbar shows a frame later and the cards narrow.
void page(int rows) {
  // A fixed 400 by 300 window, so the row count alone decides whether the scroll region overflows.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(400, 300));
  ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
  ImGui::BeginChild("scroll");
  // Width -1 fills the region. Once the scrollbar appears, the buttons narrow, which changes the
  // next frame's drawing.
  for (int i = 0; i < rows; ++i) ImGui::Button(("card " + std::to_string(i)).c_str(), ImVec2(-1, 40));
  ImGui::EndChild();
  ImGui::End();
}

// Draws one frame of the page and returns the fingerprint of its draw data.
std::uint64_t drawn(test_support::HeadlessGui& gui, int rows) {
  gui.update([rows] { page(rows); });
  return frame_fingerprint(*ImGui::GetDrawData());
}

TEST(FrameSettling, AnswerArrivingDuringTheFramesAfterAWakeUpIsDrawnUntilSettled) {
  // The answer arrives in the first, second or kLeastFrames-th frame after the wake-up.
  for (int arrives : {1, 2, FrameSettling::kLeastFrames}) {
    SCOPED_TRACE("the answer arrives in frame " + std::to_string(arrives) + " after the wake-up");
    test_support::HeadlessGui gui;
    FrameSettling settling;
    int rows = 2;
    // Five frames of the unchanged page beforehand give settling a steady drawing to compare
    // against before the wake-up.
    for (int frame = 0; frame < 5; ++frame) settling.draw_again(drawn(gui, rows), false);
    settling.woke();
    std::uint64_t last = 0;
    int frames = 0;
    bool again = true;
    while (again && frames < FrameSettling::kMostFrames) {
      // Going from 2 to 30 rows overflows the region, so the drawing changes once for the cards
      // and once more when the scrollbar shows.
      if (++frames == arrives) rows = 30;
      last = drawn(gui, rows);
      again = settling.draw_again(last, false);
    }
    EXPECT_FALSE(again);
    EXPECT_GT(frames, arrives + 1) << "the scrollbar shows a frame after the cards";
    // A frame drawn after the window stopped must match the last one drawn; otherwise it slept
    // while the layout was still changing.
    EXPECT_EQ(drawn(gui, rows), last) << "the window slept after " << frames << " frames, before its layout settled";
  }
}

TEST(FrameSettling, WaitsAfterTheLeastFramesWhenNothingChanges) {
  test_support::HeadlessGui gui;
  FrameSettling settling;
  for (int frame = 0; frame < 5; ++frame) settling.draw_again(drawn(gui, 2), false);
  settling.woke();
  // When nothing changes, frames 1 to kLeastFrames-1 ask for another frame, and the
  // kLeastFrames-th is the first to stop.
  for (int frame = 1; frame < FrameSettling::kLeastFrames; ++frame) EXPECT_TRUE(settling.draw_again(drawn(gui, 2), false));
  EXPECT_FALSE(settling.draw_again(drawn(gui, 2), false));
}

TEST(FrameSettling, FramesThatNeverSettleStopAtTheBoundOrWhileAnimated) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "a spinner turns" : "a layout that never settles");
    FrameSettling settling;
    settling.woke();
    int frames = 1;
    while (settling.draw_again(static_cast<std::uint64_t>(frames), animated)) ++frames;
    EXPECT_EQ(frames, animated ? FrameSettling::kLeastFrames : FrameSettling::kMostFrames);
  }
}

TEST(FrameFingerprint, TheSameDrawingGivesTheSamePrintAndAnyChangeAnother) {
  struct Case {
    const char* what;
    std::string text;
    float x;
    ImTextureID texture;
    float clip;
  };
  const Case base{"", "0.05", 10.0f, reinterpret_cast<ImTextureID>(7), 200.0f};
  // Each case changes one thing from base: the text, x by one pixel, the texture id, or the clip's
  // right edge by one pixel.
  const Case changes[] = {
      {"another text", "0.06", 10.0f, base.texture, 200.0f},
      {"moved by a pixel", "0.05", 11.0f, base.texture, 200.0f},
      {"another texture", "0.05", 10.0f, reinterpret_cast<ImTextureID>(8), 200.0f},
      {"another clip rectangle", "0.05", 10.0f, base.texture, 199.0f},
  };
  test_support::HeadlessGui gui;
  auto print = [&gui](const Case& c) {
    gui.update([&c] {
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(400, 300));
      ImGui::Begin("frame", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::PushClipRect(ImVec2(0, 0), ImVec2(c.clip, 300), true);
      ImGui::SetCursorPosX(c.x);
      ImGui::TextUnformatted(c.text.c_str());
      ImGui::Image(c.texture, ImVec2(32, 32));
      ImGui::PopClipRect();
      ImGui::End();
    });
    return frame_fingerprint(*ImGui::GetDrawData());
  };
  // The first drawing is not compared. expected is taken from the second drawing of the same case.
  print(base);
  const std::uint64_t expected = print(base);
  EXPECT_EQ(print(base), expected) << "the same frame drawn again";
  for (const Case& c : changes) EXPECT_NE(print(c), expected) << c.what;
}

}  // namespace
}  // namespace qv::app
