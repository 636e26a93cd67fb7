/*
 * Holds the bodies of the worker threads and the default engine calls they use. compute_worker
 * runs the compute call, then the figures call if the answer is solved, and sends one
 * ComputedMessage tagged with the request's generation and theme. figure_rerender_worker renders
 * each SVG again and sends a FiguresRedrawnMessage carrying the job's serial. Each worker sends
 * before calling repaint, so the woken window thread finds the message waiting. Exceptions are
 * caught at each stage.
 */
#include "workers.hpp"

#include "compute/build_figures.hpp"
#include "compute/compute_capability.hpp"
#include "compute/figure_rendering.hpp"
#include "lib/engine_search.hpp"

namespace qv::app {
namespace {

// Shared by the figures and render calls, so a redraw after a theme change matches the size of the
// first drawing.
constexpr float kWindowFigureScale = 2.0f;  // figures are rasterised at twice their size

}  // namespace

qv::desk::ComputeResult stopped_unexpectedly_result() {
  qv::desk::ComputeResult r;
  r.outcome = Outcome::InternalError;
  r.message = std::string(kStoppedUnexpectedly);
  return r;
}

const ComputeCalls& engine_calls() {
  // A function-local static, built on the first call; C++ makes that initialisation safe across
  // threads.
  static const ComputeCalls calls{
      [](const act::ModelEntry& entry, const qv::desk::CapabilityForm& form) {
        return qv::desk::compute_capability(entry, form);
      },
      [](const act::ModelEntry& entry, std::string_view request, bool dark) {
        return qv::desk::build_figures(entry.accessor, request, dark, kWindowFigureScale,
                                       [](std::string_view svg, bool d, float scale) {
                                         return qv::desk::render_figure(svg, d, scale);
                                       });
      },
      [](std::string_view svg, bool dark) { return qv::desk::render_figure(svg, dark, kWindowFigureScale); },
  };
  return calls;
}

void compute_worker(FormRequest request, const ComputeCalls& calls) {
  ComputedMessage message;
  message.generation = request.generation;
  message.dark = request.dark;
  try {
    message.result = calls.compute(*request.model_entry, request.form);
  } catch (...) {
    // Any exception becomes the stopped-unexpectedly answer, and the message is still sent, so the
    // page stops showing that it is computing.
    message.result = stopped_unexpectedly_result();
  }
  if (message.result.solved()) {
    // Both calls run on this thread, so the figures reuse the answer just
    // solved. A figure failure must not cost the user the answer itself.
    try {
      // Passes the request text stored with the answer, the same text engine_compute was given.
      message.figures = calls.figures(*request.model_entry, message.result.request, request.dark);
    } catch (...) {
      message.figures.clear();
    }
  }
  request.sender.send(std::move(message));
  request.repaint();
}

void figure_rerender_worker(RedrawJob job, const ComputeCalls& calls) {
  try {
    for (auto& figure : job.figures) {
      auto image = calls.render(figure.svg, job.dark);
      // A render that returns nothing leaves the figure in the list with a null image, rather than
      // removing it.
      figure.image = image ? std::make_shared<const qv::desk::RasterImage>(std::move(*image)) : nullptr;
    }
  } catch (...) {
    return;  // the page keeps the figures it has
  }
  FiguresRedrawnMessage message{std::move(job.figures), job.generation, job.dark, job.serial};
  job.sender.send(std::move(message));
  job.repaint();
}

void warmup_worker() {
  const auto& entry = act::actuarial_science_entry();
  // The result is thrown away; only the model build and one search are wanted.
  const auto& model = entry.accessor();
  (void)engine_search(model.pack, "energy", 1);
}

}  // namespace qv::app
