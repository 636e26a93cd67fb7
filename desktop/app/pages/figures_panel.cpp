/*
 * Lays out the figure cards of a capability page in rows of one or two columns. Each card shows a
 * title, the image scaled and centred, and a caption. With no figures, a note appears only for a
 * solved computation that is no longer running.
 */
#include "pages/figures_panel.hpp"

#include <imgui.h>

#include <algorithm>

#include "pages/page_helpers.hpp"

namespace qv::app {

// A NaN width fails the comparison and so gets one column.
int figure_columns(float available_width) { return available_width >= 900.0f ? 2 : 1; }

ShownSize shown_image_size(float available_width, float pixel_width, float pixel_height) {
  // Example: available 600 with 1000x500 pixels gives width min(600, 800) = 600 and height 300; a
  // zero pixel width gives height 0.
  const float width = std::min(available_width, 0.8f * pixel_width);
  return {width, pixel_width > 0 ? width * pixel_height / pixel_width : 0.0f};
}

namespace {

void figure_card(const ShownFigure& shown, const Palette& palette) {
  // Long titles wrap rather than run past the card's edge.
  wrapped_text_in(FontFamily::Bold, 15.0f, nullptr, shown.figure.title);
  const auto& image = shown.figure.image;
  if (!shown.texture.present() || !image) {
    body_text("This figure could not be drawn.", &palette.error);
  } else {
    const float available = ImGui::GetContentRegionAvail().x;
    const ShownSize size =
        shown_image_size(available, static_cast<float>(image->width), static_cast<float>(image->height));
    // The image is centred by moving the cursor by half the unused width, never by a negative
    // amount.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max((available - size.width) / 2, 0.0f));
    ImGui::Image(shown.texture.id(), ImVec2(size.width, size.height));
  }
  if (!shown.figure.caption.empty()) small_text(palette.muted, shown.figure.caption);
}

}  // namespace

void figures_panel(const CapabilityPage& page, const Palette& palette) {
  const auto& figures = page.shown_figures;
  if (figures.empty()) {
    // The note is held back while a computation runs, since the figures are not yet known.
    if (page.result && page.result->solved() && !page.computing)
      small_text(palette.muted, "No figure is drawn for these inputs.");
    return;
  }
  section_heading(palette.muted, "Figures for these inputs");
  const int n = figure_columns(ImGui::GetContentRegionAvail().x);
  ImGui::PushID("figures");
  // Each row advances first by n; in the last row, a column past the end of the figures stays
  // empty.
  for (std::size_t first = 0; first < figures.size(); first += static_cast<std::size_t>(n)) {
    ImGui::PushID(static_cast<int>(first));
    columns(n, [&](int j) {
      const std::size_t i = first + static_cast<std::size_t>(j);
      if (i < figures.size()) card_frame(palette, [&] { figure_card(figures[i], palette); });
    });
    ImGui::PopID();
    space(8.0f);
  }
  ImGui::PopID();
}

}  // namespace qv::app
