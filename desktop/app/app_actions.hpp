#pragma once
// The four actions that change the page and start computations. All run on
// the window thread, inside a frame or at start.
#include <string_view>

#include "app_state.hpp"

namespace qv::app {

// The id of the one model this program holds.
inline constexpr std::string_view kModelId = "actuarial_science";

// Reads `question_text` (trimmed; a blank text does nothing): a reading
// opens its capability through open_reading, a question not read leaves its
// notice in `not_read`.
void ask_question(App& app);

// Opens the capability a reading names (or one of its alternatives) and
// fills its form from the reading; computes when the reading is complete,
// else points `focus_input` at the missing input.
void open_reading(App& app, std::string_view model, std::string_view capability);

// Opens a capability page with its worked example; does nothing for another
// model or a capability without a form. Every change of page moves the
// generation on, so that no answer lands on a page it was not asked for.
void select_capability(App& app, std::string_view model, std::string_view capability, bool compute_now);

// Starts one computation of the open capability page on a new worker
// thread; does nothing on another page.
void start_compute(App& app);

// After a theme switch: redraws the shown figures for the current theme on
// a worker thread when they were drawn for the other one.
void start_figure_redraw(App& app);

// The theme switch of the top bar: flips `dark`, asks for the theme to be
// applied at the end of the frame and redraws the shown figures when needed.
void switch_theme(App& app);

// The brand word's click: back to the home page at its top, forgetting the
// reading.
void go_home(App& app);

// Shows the model's overview page.
void show_model_overview(App& app, std::string_view model);

}  // namespace qv::app
