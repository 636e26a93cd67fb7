#pragma once
// The figures of the last solved computation, as cards in one or two
// columns, or a line saying that no figure is drawn.
#include <vector>

#include "app_state.hpp"
#include "palette.hpp"

namespace qv::app {

// Two columns from 900 points on, else one (also for a width that is not a
// number).
int figure_columns(float available_width);

// The size a figure image is shown at: at most 0.8 of its pixel width (it
// was drawn at scale 2) and never wider than the column, aspect kept.
struct ShownSize {
  float width = 0;
  float height = 0;
};
ShownSize shown_image_size(float available_width, float pixel_width, float pixel_height);

void figures_panel(const CapabilityPage& page, const Palette& palette);

}  // namespace qv::app
