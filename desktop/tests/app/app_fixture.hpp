#pragma once
// An App without a window whose worker threads are held back: each started
// body waits in `started` until the test runs it, so the order in which
// answers arrive is the test's to choose.
#include <functional>
#include <memory>
#include <vector>

#include "app_state.hpp"

namespace qv::app::test_support {

struct HeldThreads {
  std::vector<std::function<void()>> started;
  bool refuse = false;  // every start fails, as when the system has no threads left

  ThreadStarter starter() {
    return [this](std::function<void()> body) {
      if (refuse) return false;
      started.push_back(std::move(body));
      return true;
    };
  }
  // Runs the i-th started body on this thread.
  void run(std::size_t i) { started.at(i)(); }
};

inline std::unique_ptr<App> make_app(HeldThreads& threads) {
  auto [sender, receiver] = WorkerChannel::make();
  auto app = std::make_unique<App>(std::move(sender), std::move(receiver));
  app->start_thread = threads.starter();
  return app;
}

// Shown figures without textures: the window's uploads need OpenGL.
inline std::vector<ShownFigure> upload_without_window(std::vector<qv::desk::FigureImage> figures) {
  std::vector<ShownFigure> shown;
  for (auto& f : figures) shown.push_back(ShownFigure{std::move(f), FigureTexture()});
  return shown;
}

inline qv::desk::FigureImage figure(std::string slug, bool with_image = true) {
  qv::desk::FigureImage f;
  f.slug = std::move(slug);
  f.svg = "<svg/>";
  if (with_image) f.image = std::make_shared<const qv::desk::RasterImage>();
  return f;
}

inline qv::desk::ComputeResult solved(std::string value_text) {
  qv::desk::ComputeResult r;
  r.outcome = Outcome::Solved;
  r.request = "request for " + value_text;
  r.rows.push_back({"A", "", value_text, value_text, ""});
  return r;
}

}  // namespace qv::app::test_support
