#pragma once
// The application state as the window starts with it.
#include <memory>

#include "app_state.hpp"
#include "command_line.hpp"

namespace qv::app {

// The theme: "dark" or "light" exactly, else the system's setting.
bool pick_dark(const std::optional<std::string>& theme, bool system_dark);

// Picks and applies the theme, makes the App with its channel, starts the
// warm-up thread, then acts on --ask (which wins) or --open. The fonts are
// installed by the caller, which owns the toolkit. Threads start through
// `start_thread` (tests hold them back).
std::unique_ptr<App> create_app(const StartOptions& options, bool system_dark, RepaintRequest repaint,
                                ThreadStarter start_thread = qv::desk::start_worker_thread);

// The two halves of create_app. The window shows its first frame between
// them: reading a question may wait for the model to load, and the window
// should not stay blank meanwhile.
std::unique_ptr<App> create_app_state(const std::optional<std::string>& theme, bool system_dark,
                                      RepaintRequest repaint, ThreadStarter start_thread);
void act_on_start_options(App& app, const StartOptions& options);

}  // namespace qv::app
