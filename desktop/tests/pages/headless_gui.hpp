#pragma once
// A GUI context without a window or renderer: the program's fonts are
// installed and the atlas built, so widgets lay out and record their drawing
// as in the window, frame by frame.
#include <imgui.h>

#include <functional>
#include <vector>

#include "app_fonts.hpp"

namespace qv::app::test_support {

// Free indices of the key map.
inline constexpr int kEnterKey = 257;
inline constexpr int kDownKey = 258;
inline constexpr int kUpKey = 259;
inline constexpr int kEscapeKey = 260;

class HeadlessGui {
 public:
  HeadlessGui() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1200.0f, 900.0f);
    io.DeltaTime = 1.0f / 60.0f;
    io.KeyMap[ImGuiKey_Enter] = kEnterKey;
    io.KeyMap[ImGuiKey_DownArrow] = kDownKey;
    io.KeyMap[ImGuiKey_UpArrow] = kUpKey;
    io.KeyMap[ImGuiKey_Escape] = kEscapeKey;
    install_fonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  ~HeadlessGui() { ImGui::DestroyContext(context_); }
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

  // One frame with `content` drawn inside a window `width` wide at the top
  // left; `enter` holds Enter down during the frame (pressed when it was up
  // in the frame before).
  void frame(const std::function<void()>& content, float width = 1000.0f, bool enter = false) {
    frame_with_keys(content, width, enter ? std::vector<int>{kEnterKey} : std::vector<int>{});
  }

  // One frame of `update`, which opens its own windows as the program's
  // frame update does, with the pointer at `mouse` and its primary button
  // held down or not.
  void update(const std::function<void()>& update, ImVec2 mouse = ImVec2(-1.0f, -1.0f), bool button = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = mouse;
    io.MouseDown[0] = button;
    ImGui::NewFrame();
    update();
    ImGui::Render();
  }

  // The same with the given keys held down during the frame.
  void frame_with_keys(const std::function<void()>& content, float width, const std::vector<int>& keys) {
    ImGuiIO& io = ImGui::GetIO();
    for (int key : {kEnterKey, kDownKey, kUpKey, kEscapeKey}) io.KeysDown[key] = false;
    for (int key : keys) io.KeysDown[key] = true;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, 880.0f));
    ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
    content();
    ImGui::End();
    ImGui::Render();
  }

 private:
  ImGuiContext* context_;
};

}  // namespace qv::app::test_support
