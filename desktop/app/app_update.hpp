#pragma once
// One frame of the window: worker messages, palette, window-wide keys, then
// the panels. Runs between ImGui::NewFrame and ImGui::Render.
#include "app_state.hpp"

namespace qv::app {

void update_frame(App& app);

}  // namespace qv::app
