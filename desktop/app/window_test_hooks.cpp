/*
 * Runs the window test from environment variables. from_environment reads the path, time limit,
 * window size, scroll, pointer and settle mode into a WindowTestHooks value. before_frame places
 * the pointer, and first_frame_shown prints start-up time and memory. after_frame runs after each
 * frame and waits for an answer on the capability page. In the default mode it counts six frames,
 * scrolling on the third, then prints the answer and saves a screenshot. In settle mode it keeps
 * each frame, and once wake_from_sleep has woken the window it compares the redrawn frame with the
 * kept one; answered_ and woken_ link those two calls.
 */
#include "window_test_hooks.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <imgui_internal.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace qv::app {
namespace {

// The frame just drawn, before the buffers swap.
std::vector<unsigned char> read_frame(int width, int height) {
  // Four bytes per pixel; width is widened to size_t before multiplying so the product cannot
  // overflow int. For example, 760x520 gives 1,580,800 bytes.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  // Alignment 1 packs rows at exactly width*4 bytes, which matches the buffer size and the stride
  // given to stbi_write_png.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The back buffer holds the frame just drawn, because the buffers have not yet swapped.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void write_png(const std::string& file, int width, int height, const std::vector<unsigned char>& pixels) {
  stbi_flip_vertically_on_write(1);  // OpenGL's rows run bottom to top
  stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4);
}

// RGBA pixels; frames of different sizes differ everywhere.
std::size_t differing_pixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  // When the sizes differ, every pixel of the larger frame counts. For example, 100x100 against
  // 50x50 gives 10,000.
  if (a.size() != b.size()) return std::max(a.size(), b.size()) / 4;
  std::size_t count = 0;
  // Compares one RGBA pixel (four bytes) at a time; a pixel counts once, however many of its
  // channels differ.
  for (std::size_t i = 0; i < a.size(); i += 4) count += !std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i);
  return count;
}

void save_screenshot(const std::string& file, int width, int height) {
  write_png(file, width, height, read_frame(width, height));
}

void print_answer(const CapabilityPage& page) {
  // Requires page.result to hold a value; after_frame only calls this after checking it.
  const auto& r = *page.result;
  std::printf("capability: %s\n", page.capability_id.c_str());
  std::printf("outcome: %s\n", std::string(r.outcome.text()).c_str());
  std::printf("solved: %s\n", r.solved() ? "true" : "false");
  if (!r.message.empty()) std::printf("message: %s\n", r.message.c_str());
  for (const auto& row : r.rows)
    std::printf("value: %s = %s%s%s\n", row.name.c_str(), row.text.c_str(), row.unit.empty() ? "" : " ",
                row.unit.c_str());
  if (!r.equation_line.empty()) std::printf("equation: %s\n", r.equation_line.c_str());
  std::size_t textures = 0;
  for (const auto& f : page.shown_figures) textures += f.texture.present() ? 1 : 0;
  std::printf("figures: %zu (with textures %zu)\n", page.shown_figures.size(), textures);
  // Printed beside rss_kib_first_frame, so the test sees how much memory computing the answer
  // added.
  std::printf("rss_kib_after_answer: %ld\n", resident_kib());
}

// The central area's scroll region, found by the name ImGui gives a child
// window ("parent/child_id").
ImGuiWindow* page_scroll_region() {
  ImGuiWindow* area = ImGui::FindWindowByName("##central_area");
  if (area == nullptr) return nullptr;
  char name[128];
  // ImGui names a child window "parent/child_ID", with the ID as eight uppercase hex digits;
  // rebuilding that name finds the central scroll region.
  std::snprintf(name, sizeof name, "%s/%s_%08X", area->Name, "central-scroll", area->GetID("central-scroll"));
  return ImGui::FindWindowByName(name);
}

void scroll_page(std::optional<float> to) {
  // Without a target this scrolls to ScrollMax.y, the end. A target past the end is clamped, e.g.
  // 900 with a maximum of 600 scrolls to 600. Nothing happens when the region is not found.
  if (ImGuiWindow* page = page_scroll_region()) ImGui::SetScrollY(page, to ? std::min(*to, page->ScrollMax.y) : page->ScrollMax.y);
}

void print_hover_text() {
  const ImGuiWindow* tip = ImGui::FindWindowByName("##Tooltip_00");
  // A tooltip window can outlive its last use, so only an active one is reported.
  if (tip == nullptr || !tip->Active) return;
  std::printf("hover_text: %.0fx%.0f at %.0f,%.0f\n", tip->Size.x, tip->Size.y, tip->Pos.x, tip->Pos.y);
}

}  // namespace

long resident_kib() {
  // Returns -1 when the file cannot be read or has no VmRSS line. strtol skips the spaces after
  // "VmRSS:" and stops at " kB".
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

std::optional<WindowTestHooks> WindowTestHooks::from_environment() {
  const char* path = std::getenv("TELVOR_WINDOW_TEST");
  // An empty value counts as unset, so no hooks are made.
  if (path == nullptr || *path == '\0') return std::nullopt;
  WindowTestHooks hooks;
  hooks.path_ = path;
  const char* seconds = std::getenv("TELVOR_WINDOW_TEST_SECONDS");
  // A missing, unparsable, zero or negative value falls back to 60 seconds.
  const long limit = seconds ? std::strtol(seconds, nullptr, 10) : 60;
  hooks.deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(limit > 0 ? limit : 60);
  int width = 0, height = 0;
  if (const char* size = std::getenv("TELVOR_WINDOW_TEST_SIZE");
      size != nullptr && std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
    hooks.size_ = std::make_pair(width, height);
  const char* scroll = std::getenv("TELVOR_WINDOW_TEST_SCROLL");
  hooks.scroll_to_end_ = scroll != nullptr && std::string_view(scroll) == "end";
  // For "end", sscanf finds no number, so scroll_to_ stays empty and scroll_page goes to the end.
  // For "400", the page scrolls 400 points down.
  if (float points = 0; scroll != nullptr && std::sscanf(scroll, "%f", &points) == 1) hooks.scroll_to_ = points;
  float x = 0, y = 0;
  if (const char* pointer = std::getenv("TELVOR_WINDOW_TEST_POINTER");
      pointer != nullptr && std::sscanf(pointer, "%f,%f", &x, &y) == 2)
    hooks.pointer_ = std::make_pair(x, y);
  const char* settle = std::getenv("TELVOR_WINDOW_TEST_SETTLE");
  // Only the exact text "1" turns settle mode on.
  hooks.settle_ = settle != nullptr && std::string_view(settle) == "1";
  return hooks;
}

void WindowTestHooks::before_frame() const {
  if (pointer_) ImGui::GetIO().MousePos = ImVec2(pointer_->first, pointer_->second);
}

void WindowTestHooks::first_frame_shown(std::chrono::steady_clock::time_point start) {
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("first_frame_ms: %.1f\n", ms);
  std::printf("rss_kib_first_frame: %ld\n", resident_kib());
  std::fflush(stdout);
}

bool WindowTestHooks::after_frame(const App& app, int width, int height, int& exit_code) {
  // The deadline is checked first, so a time-out wins even on the frame where the answer arrives.
  if (std::chrono::steady_clock::now() > deadline_) {
    std::printf("timed out waiting for the answer\n");
    exit_code = 2;
    return true;
  }
  const CapabilityPage* page = capability_page(app);
  // An answer counts only once computing has finished and a result is present.
  const bool answered = page != nullptr && !page->computing && page->result.has_value();
  if (!answered) return false;
  if (settle_) {
    // Set ahead of time; it is the exit code only on the frame where the comparison returns true.
    exit_code = 0;
    return compare_with_last_frame(*page, width, height);
  }
  // A few frames more, so that the answer and its figures are laid out (and
  // the page scrolled, when asked).
  if (frames_after_answer_ < 0) frames_after_answer_ = 0;
  if (++frames_after_answer_ == 3 && (scroll_to_end_ || scroll_to_)) scroll_page(scroll_to_);
  if (frames_after_answer_ < 6) return false;
  print_answer(*page);
  print_hover_text();
  save_screenshot(path_ + ".png", width, height);
  std::fflush(stdout);
  exit_code = 0;
  return true;
}

bool WindowTestHooks::wake_from_sleep() {
  // True only on the first call after the answer was seen in settle mode; later calls return false
  // and the window sleeps as in use.
  if (!answered_ || woken_) return false;
  woken_ = true;
  return true;
}

// Every frame after the answer is kept until the window has slept once; the
// frame drawn on waking must show the same.
bool WindowTestHooks::compare_with_last_frame(const CapabilityPage& page, int width, int height) {
  // Marks that an answer exists, which is what lets wake_from_sleep wake the window.
  answered_ = true;
  std::vector<unsigned char> frame = read_frame(width, height);
  // Until woken, each frame replaces the kept one, so last_frame_ ends as the final frame before
  // sleep. The first frame after waking is compared with it.
  if (!woken_) {
    last_frame_ = std::move(frame);
    return false;
  }
  print_answer(page);
  const std::size_t differing = differing_pixels(frame, last_frame_);
  if (differing > 0)
    std::printf("settled: no (%zu pixels differ)\n", differing);
  else
    std::printf("settled: yes\n");
  // The frame from before the sleep is the main screenshot; the redrawn frame is written only when
  // it differs.
  write_png(path_ + ".png", width, height, last_frame_);
  if (differing > 0) write_png(path_ + "-redrawn.png", width, height, frame);
  std::fflush(stdout);
  return true;
}

}  // namespace qv::app
