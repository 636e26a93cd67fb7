#include "selftest_main.hpp"

#include <imgui.h>

#include <cstdlib>
#include <memory>

#include "app_fonts.hpp"
#include "app_texts.hpp"
#include "selftest/run_selftest.hpp"

namespace qv::app {
namespace {

// A toolkit context without a window: the fonts installed and one empty
// frame run, so that the atlas is built as the window would build it.
class OffscreenFonts {
 public:
  OffscreenFonts() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    install_fonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    io.DisplaySize = ImVec2(1320, 860);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImGui::EndFrame();
  }
  ~OffscreenFonts() { ImGui::DestroyContext(context_); }
  const qv::desk::math::TextMetrics& metrics() const { return metrics_; }

 private:
  ImGuiContext* context_ = nullptr;
  FontMetrics metrics_;
};

}  // namespace

int run_selftest() {
  auto env = qv::desk::engine_selftest_env();
  env.title = app_title();
  env.verbose = std::getenv("TELVOR_SELFTEST_VERBOSE") != nullptr;
  std::unique_ptr<OffscreenFonts> fonts;
  env.fonts = [&fonts]() -> const qv::desk::math::TextMetrics& {
    if (!fonts) fonts = std::make_unique<OffscreenFonts>();
    return fonts->metrics();
  };
  return qv::desk::run_selftest(env);
}

}  // namespace qv::app
