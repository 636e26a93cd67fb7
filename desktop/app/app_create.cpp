/*
 * Builds the App the window starts with, in two halves: create_app_state picks and applies the
 * theme, makes the App around a new worker channel and starts the warm-up thread;
 * act_on_start_options then acts on --ask or --open. create_app runs the two back to back, while a
 * caller wanting a first frame in between calls them separately.
 */
#include "app_create.hpp"

#include "app_actions.hpp"
#include "app_theme.hpp"
#include "workers.hpp"

namespace qv::app {

bool pick_dark(const std::optional<std::string>& theme, bool system_dark) {
  // Compared exactly, so "Dark", an absent theme or any other text falls back to the system
  // setting.
  if (theme == "dark") return true;
  if (theme == "light") return false;
  return system_dark;
}

std::unique_ptr<App> create_app(const StartOptions& options, bool system_dark, RepaintRequest repaint,
                                ThreadStarter start_thread) {
  auto app = create_app_state(options.theme, system_dark, std::move(repaint), std::move(start_thread));
  act_on_start_options(*app, options);
  return app;
}

std::unique_ptr<App> create_app_state(const std::optional<std::string>& theme, bool system_dark,
                                      RepaintRequest repaint, ThreadStarter start_thread) {
  const bool dark = pick_dark(theme, system_dark);
  apply_theme(dark);
  auto [sender, receiver] = WorkerChannel::make();
  auto app = std::make_unique<App>(std::move(sender), std::move(receiver));
  app->dark = dark;
  app->repaint = std::move(repaint);
  app->start_thread = std::move(start_thread);
  // A failure only means the first search builds the structures itself.
  (void)app->start_thread(warmup_worker);
  return app;
}

void act_on_start_options(App& app_state, const StartOptions& options) {
  App* app = &app_state;
  // --ask is tested first, so it wins when both options are given.
  if (options.ask) {
    app->question_text = *options.ask;
    ask_question(*app);
  } else if (options.open) {
    const std::string& value = *options.open;
    // Split at the first slash: "actuarial_science/x_y" gives model "actuarial_science" and
    // capability "x_y"; without a slash the whole value is the model and the capability is empty.
    const auto slash = value.find('/');
    const std::string model = value.substr(0, slash);
    const std::string capability = slash == std::string::npos ? std::string() : value.substr(slash + 1);
    // Another model is ignored; an empty capability, as in "actuarial_science/", opens the model
    // page without computing.
    if (model == "actuarial_science") {
      if (!capability.empty())
        select_capability(*app, model, capability, true);
      else
        app->page = ModelPage{model};
    }
  }
}

}  // namespace qv::app
