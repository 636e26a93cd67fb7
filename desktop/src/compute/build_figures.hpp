#pragma once
// The figure hand-off: the figures of a solved request, drawn into images.
// Called on the thread that just computed the request, so that the engine
// finds the answer in its per-thread slot.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "compute/figure_image.hpp"
#include "compute/raster_image.hpp"
#include "model/model.hpp"

namespace qv::desk {

// Draws one figure's SVG text (dark theme flag, scale); nothing when the
// figure cannot be drawn. The program passes its SVG renderer.
using FigureRenderer = std::function<std::optional<RasterImage>(std::string_view svg, bool dark, float scale)>;

// The figures in the engine's order; never fails, a problem only leaves
// fewer figures or none. A figure that cannot be drawn is kept without image.
std::vector<FigureImage> build_figures(const act::Model& (*accessor)(), std::string_view request, bool dark,
                                       float scale, const FigureRenderer& render);

// The second stage: the engine's figure array text drawn into images.
std::vector<FigureImage> read_figures(std::string_view array_text, bool dark, float scale,
                                      const FigureRenderer& render);

}  // namespace qv::desk
