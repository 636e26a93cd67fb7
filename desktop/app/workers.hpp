#pragma once
// The bodies of the window's worker threads. Each reports back through the
// channel and wakes the window thread; none touches the App.
#include <functional>
#include <string_view>
#include <vector>

#include "app_state.hpp"

namespace qv::app {

inline constexpr std::string_view kStoppedUnexpectedly = "This computation stopped unexpectedly. Try other inputs.";

// The answer a computation gets when it failed unexpectedly.
qv::desk::ComputeResult stopped_unexpectedly_result();

// The slow calls of a computation; tests replace them to make them fail.
struct ComputeCalls {
  std::function<qv::desk::ComputeResult(const act::ModelEntry&, const qv::desk::CapabilityForm&)> compute;
  std::function<std::vector<qv::desk::FigureImage>(const act::ModelEntry&, std::string_view request, bool dark)>
      figures;
  std::function<std::optional<qv::desk::RasterImage>(std::string_view svg, bool dark)> render;
};
// The engine's: compute_capability, build_figures and render_figure at scale 2.
const ComputeCalls& engine_calls();

// One computation: the answer, and its figures when solved, sent as one
// Computed message. A failure while computing gives the stopped-unexpectedly
// answer; a failure while drawing the figures keeps the answer, without
// figures.
void compute_worker(FormRequest request, const ComputeCalls& calls = engine_calls());

// The shown figures drawn again for another theme; a figure that cannot be
// drawn loses its image. A failure ends the thread without a message.
void figure_rerender_worker(RedrawJob job, const ComputeCalls& calls = engine_calls());

// Builds the model and the search structures once, before the user's first
// search or question.
void warmup_worker();

}  // namespace qv::app
