/*
 * Draws one frame of the window as four ImGui windows: a top bar fitted to its content, a
 * resizable side panel under it, a central area filling the rest, and an optional About window.
 * Layout flows through the frame in order: the top bar's measured height, kept in
 * g_top_bar_height, places the other panels, and the side panel's width gives the central area its
 * left edge. update_frame first applies worker messages, turning figure images into textures, then
 * reads window-wide keys before any panel draws, and restyles only at the end.
 */
#include "app_update.hpp"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <utility>

#include "app_actions.hpp"
#include "app_theme.hpp"
#include "app_texts.hpp"
#include "pages/pages.hpp"
#include "worker_messages.hpp"

namespace qv::app {
namespace {

// The layout kept between frames: the top bar's height fitted last frame and
// the side panel's width (which ImGui keeps as the window's size).
float g_top_bar_height = 48.0f;

// The panels stay where they are placed, are never raised on focus so the About window stays above
// them, and save no layout.
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;

// Unlike the theme's rgba, this keeps the colour's own alpha.
ImVec4 colour(Colour c) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

// Removes a key press from this frame, so that no widget sees it.
void consume_key(int key) {
  // Clearing both the down state and its duration makes later IsKeyPressed calls in this frame
  // report no press.
  ImGuiIO& io = ImGui::GetIO();
  io.KeysDown[key] = false;
  io.KeysDownDuration[key] = -1.0f;
}

bool pressed(int key, bool repeat) { return ImGui::IsKeyPressed(key, repeat); }

void window_keys(App& app) {
  const ImGuiIO& io = ImGui::GetIO();
  // Runs before the panels, so removing K keeps the search box from also receiving it as typed
  // text.
  if (io.KeyCtrl && pressed(GLFW_KEY_K, false)) {
    consume_key(GLFW_KEY_K);
    app.focus_search = true;
  }
  const bool focused = ImGui::IsAnyItemActive();
  const bool enter = pressed(GLFW_KEY_ENTER, true) || pressed(GLFW_KEY_KP_ENTER, true);
  // Ctrl+Enter computes even while a text box is active; both Enter keys are removed so the box
  // does not take the press as well.
  if (io.KeyCtrl && enter) {
    consume_key(GLFW_KEY_ENTER);
    consume_key(GLFW_KEY_KP_ENTER);
    start_compute(app);
    return;
  }
  // A computation at most once a frame, however many Enter presses repeated.
  if (enter && !focused && capability_page(app) != nullptr) start_compute(app);
}

// Fill, 1-point outline and inner margins of one panel.
struct PanelFrame {
  // Pushes two colours and three style variables, and the destructor pops the same counts, so a
  // PanelFrame must outlive the Begin/End of its panel. Without an outline the border is
  // transparent and zero wide.
  PanelFrame(Colour fill, const Colour* outline, ImVec2 margins) {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, colour(fill));
    ImGui::PushStyleColor(ImGuiCol_Border, outline ? colour(*outline) : ImVec4(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, outline ? 1.0f : 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margins);
  }
  ~PanelFrame() {
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
  }
};

void top_bar(App& app, const Palette& palette, ImVec2 display) {
  PanelFrame frame(palette.panel, &palette.border, ImVec2(14, 9));
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  // The width is pinned to the display and the height left free, so AlwaysAutoResize fits only the
  // height to the row.
  ImGui::SetNextWindowSizeConstraints(ImVec2(display.x, 20.0f), ImVec2(display.x, display.y));
  ImGui::Begin("##top_bar", nullptr, kPanelFlags | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoScrollbar);
  top_bar_row(app, palette);
  // The side panel and central area read this later in the same frame; the floor of 20 matches the
  // height constraint.
  g_top_bar_height = std::max(20.0f, ImGui::GetWindowHeight());
  ImGui::End();
}

float side_panel(App& app, const Palette& palette, ImVec2 display) {
  PanelFrame frame(palette.panel, &palette.border, ImVec2(12, 12));
  const float height = std::max(1.0f, display.y - g_top_bar_height);
  // The widest the side panel may grow: 560, or the display width when smaller, but never under
  // 250, so a 400-wide display gives 400 and a 200-wide one 250.
  const float widest = std::max(250.0f, std::min(560.0f, display.x));
  ImGui::SetNextWindowPos(ImVec2(0, g_top_bar_height));
  // 330 applies only on first use; afterwards ImGui keeps the user's resized width, while the
  // constraint pins the height to the space under the top bar.
  ImGui::SetNextWindowSize(ImVec2(330.0f, height), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSizeConstraints(ImVec2(250.0f, height), ImVec2(widest, height));
  ImGui::Begin("##side_panel", nullptr, kPanelFlags | ImGuiWindowFlags_NoScrollbar);
  search_box(app, palette);
  const float width = ImGui::GetWindowWidth();
  ImGui::End();
  return width;
}

void central_area(App& app, const Palette& palette, ImVec2 display, float left) {
  PanelFrame frame(palette.background, nullptr, ImVec2(20, 14));
  ImGui::SetNextWindowPos(ImVec2(left, g_top_bar_height));
  // The 1-point floors keep the size positive on a display smaller than the panels.
  ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, display.x - left), std::max(1.0f, display.y - g_top_bar_height)));
  ImGui::Begin("##central_area", nullptr,
               kPanelFlags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar |
                   ImGuiWindowFlags_NoScrollWithMouse);
  central_scroll_area(app, palette);
  ImGui::End();
}

void about_window(App& app, const Palette& palette, ImVec2 display) {
  // The close button writes into this copy, which is stored back after End, so a click hides the
  // window from the next frame on.
  bool open = app.show_about;
  if (!open) return;
  const std::string title = "About " + app_title();
  // On first use the pivot centres the window horizontally, at 40 % of the display height.
  ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.4f), ImGuiCond_FirstUseEver, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSizeConstraints(ImVec2(420.0f, 0.0f), ImVec2(420.0f, display.y));
  if (ImGui::Begin(title.c_str(), &open,
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings))
    about_text(palette);
  ImGui::End();
  app.show_about = open;
}

}  // namespace

void update_frame(App& app) {
  // Applied before any panel draws, so this frame already shows the latest results.
  apply_worker_messages(app, [](std::vector<qv::desk::FigureImage> figures) {
    return upload_figure_textures(std::move(figures));
  });
  const Palette& palette = palette_for(app.dark);
  window_keys(app);
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  top_bar(app, palette, display);
  const float side = side_panel(app, palette, display);
  central_area(app, palette, display, side);
  about_window(app, palette, display);
  // Replacing the whole style while a panel has a colour pushed would let its
  // pop put back the old theme's colour; here every push has been popped.
  if (std::exchange(app.restyle, false)) apply_theme(app.dark);
}

}  // namespace qv::app
