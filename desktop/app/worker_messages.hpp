#pragma once
// The first step of every frame: the messages the workers sent since the
// previous frame, applied to the open capability page when still wanted.
#include <functional>
#include <vector>

#include "app_state.hpp"

namespace qv::app {

// Turns a message's figures into shown figures (textures on the window).
using FigureUploader = std::function<std::vector<ShownFigure>(std::vector<qv::desk::FigureImage>)>;

// Takes every waiting message without blocking. A message is applied only
// on a capability page and only when it carries the current generation; a
// redraw only when it redrew the figures now shown, for the theme now
// current. Figures left in a theme that is no longer current are drawn again.
void apply_worker_messages(App& app, const FigureUploader& upload);

}  // namespace qv::app
