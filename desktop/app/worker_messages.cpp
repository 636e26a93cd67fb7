#include "worker_messages.hpp"

#include "app_actions.hpp"

namespace qv::app {
namespace {

void apply_computed(CapabilityPage& page, ComputedMessage& message, const FigureUploader& upload) {
  page.computing = false;
  page.result.reset();
  page.result_request = message.result.request;
  page.result = std::move(message.result);
  // The new textures exist before the old ones are released.
  auto shown = upload(std::move(message.figures));
  page.shown_figures = std::move(shown);
  page.figures_dark = message.dark;
  ++page.figures_serial;
  page.redraw_for.reset();  // a redraw of the earlier answer's figures is void
}

void apply_redrawn(CapabilityPage& page, FiguresRedrawnMessage& message, bool dark, const FigureUploader& upload) {
  if (message.serial != page.figures_serial) return;  // figures of an earlier answer
  if (page.redraw_for == message.dark) page.redraw_for.reset();
  if (message.dark != dark) return;  // the theme changed again meanwhile
  auto shown = upload(std::move(message.figures));
  page.shown_figures = std::move(shown);
  page.figures_dark = message.dark;
}

}  // namespace

void apply_worker_messages(App& app, const FigureUploader& upload) {
  CapabilityPage* page = capability_page(app);
  const std::uint64_t generation = app.generation;
  while (auto message = app.receiver.try_receive()) {
    if (page == nullptr) continue;  // dropped, its images with it
    if (auto* computed = std::get_if<ComputedMessage>(&*message)) {
      if (computed->generation == generation) apply_computed(*page, *computed, upload);
    } else {
      auto& redrawn = std::get<FiguresRedrawnMessage>(*message);
      if (redrawn.generation == generation) apply_redrawn(*page, redrawn, app.dark, upload);
    }
  }
  // An answer computed for the theme the user has since left.
  start_figure_redraw(app);
}

}  // namespace qv::app
