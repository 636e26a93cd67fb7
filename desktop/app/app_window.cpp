#include "app_window.hpp"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <stb_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app_create.hpp"
#include "app_fonts.hpp"
#include "app_texts.hpp"
#include "app_update.hpp"
#include "frame_fingerprint.hpp"
#include "frame_settling.hpp"
#include "icon/window_icon.hpp"
#include "platform/system_theme.hpp"
#include "window_test_hooks.hpp"

namespace qv::app {
namespace {

std::string g_glfw_error;

// Workers may ask for a repaint at any time, also while the window is being
// torn down; the lock keeps the wake-up call away from a closed GLFW.
std::mutex g_wake_lock;
bool g_window_alive = false;

void wake_window() {
  std::lock_guard guard(g_wake_lock);
  if (g_window_alive) glfwPostEmptyEvent();
}

int window_failure(const std::string& what) {
  platform::attach_parent_console();
  std::fprintf(stderr, "TELVOR could not open its window: %s\n", what.c_str());
  return 1;
}

void set_icon(GLFWwindow* window) {
  const std::string_view png = window_icon_png();
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                static_cast<int>(png.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) return;  // no icon, silently
  GLFWimage image{width, height, pixels};
  glfwSetWindowIcon(window, 1, &image);
  stbi_image_free(pixels);
}

GLFWwindow* open_window() {
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  const std::string id = program_name();
  glfwWindowHintString(GLFW_X11_CLASS_NAME, id.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, id.c_str());
  GLFWwindow* window = glfwCreateWindow(1320, 860, app_title().c_str(), nullptr, nullptr);
  if (window == nullptr) return nullptr;
  glfwSetWindowSizeLimits(window, 760, 520, GLFW_DONT_CARE, GLFW_DONT_CARE);
  set_icon(window);
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  return window;
}

bool spinner_turns(const App& app) {
  const CapabilityPage* page = capability_page(app);
  return page != nullptr && page->computing;
}

// Sleeps until something happens: input, or a worker's wake-up. Frames
// follow every wake-up until one draws what the frame before drew, so that
// the layout settles before the window sleeps (FrameSettling); a running
// computation keeps frames coming for its spinner. Nothing else redraws an
// idle window: the text cursor does not blink (configure_window_io).
void wait_for_events(const App& app, bool draw_again, FrameSettling& settling, WindowTestHooks* hooks) {
  if (hooks && !hooks->waits_as_in_use()) {  // the test watches every frame until the answer is shown
    glfwWaitEventsTimeout(0.02);
    return;
  }
  if (draw_again) {
    glfwPollEvents();
    return;
  }
  if (hooks && hooks->wake_from_sleep()) glfwPostEmptyEvent();
  if (spinner_turns(app))
    glfwWaitEventsTimeout(1.0 / 30.0);
  else
    glfwWaitEvents();
  settling.woke();
}

}  // namespace

void configure_window_io(ImGuiIO& io) {
  io.IniFilename = nullptr;  // the program writes no files
  io.LogFilename = nullptr;
  // A blinking cursor would need the window redrawn several times a second
  // for as long as a text box holds the focus.
  io.ConfigInputTextCursorBlink = false;
}

int run_window(const StartOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  // The system's light or dark setting (the toolkit's fallback is dark),
  // asked while the window is being made; not asked when --theme decides.
  const bool theme_given = options.theme == "dark" || options.theme == "light";
  std::optional<bool> system_dark;
  std::thread system_theme([&system_dark, theme_given] {
    if (!theme_given) system_dark = platform::system_prefers_dark();
  });
  glfwSetErrorCallback([](int, const char* text) { g_glfw_error = text ? text : ""; });
  // The font atlas is rasterised while the window is being made: both take
  // a noticeable part of the start.
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  configure_window_io(io);
  install_fonts(*io.Fonts);
  std::thread atlas([fonts = io.Fonts] {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  });
  GLFWwindow* window = glfwInit() ? open_window() : nullptr;
  atlas.join();
  system_theme.join();
  if (window == nullptr) {
    glfwTerminate();
    return window_failure(g_glfw_error.empty() ? "no OpenGL 3.0 window" : g_glfw_error);
  }
  {
    std::lock_guard guard(g_wake_lock);
    g_window_alive = true;
  }

  ImGui_ImplGlfw_InitForOpenGL(window, true);
  ImGui_ImplOpenGL3_Init("#version 130");

  auto app = create_app_state(options.theme, system_dark.value_or(true), wake_window, qv::desk::start_worker_thread);
  auto hooks = WindowTestHooks::from_environment();
  if (hooks && hooks->window_size()) glfwSetWindowSize(window, hooks->window_size()->first, hooks->window_size()->second);

  int exit_code = 0;
  FrameSettling settling;
  bool draw_again = true;
  bool first = true;
  while (!glfwWindowShouldClose(window)) {
    if (!first) wait_for_events(*app, draw_again, settling, hooks ? &*hooks : nullptr);
    ImGui_ImplOpenGL3_NewFrame();
    // The atlas's pixels live on in the font texture from now on.
    if (first) io.Fonts->ClearTexData();
    ImGui_ImplGlfw_NewFrame();
    if (hooks) hooks->before_frame();
    ImGui::NewFrame();
    update_frame(*app);
    ImGui::Render();
    draw_again = settling.draw_again(frame_fingerprint(*ImGui::GetDrawData()), spinner_turns(*app));
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    const Colour bg = palette_for(app->dark).background;
    glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (hooks && hooks->after_frame(*app, width, height, exit_code)) glfwSetWindowShouldClose(window, 1);
    glfwSwapBuffers(window);
    if (first) {
      if (hooks) hooks->first_frame_shown(start);
      act_on_start_options(*app, options);  // after the window has shown itself
    }
    first = false;
  }

  app.reset();  // its textures go while the OpenGL context is still current
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  {
    std::lock_guard guard(g_wake_lock);
    g_window_alive = false;
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  // Computations may still run on detached workers, reading the model, the
  // manifest and the SVG fonts that live for the whole process. Running the
  // static destructors under them could free what they read, so the process
  // ends here without them: nothing is left to save (the program writes no
  // files), and the standard streams are flushed first.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(exit_code);
}

}  // namespace qv::app
