#pragma once
// The contents of the window's panels and pages, drawn every frame by the
// frame update inside the panels it lays out.
#include <string_view>
#include <vector>

#include "app_state.hpp"
#include "compute/figure_image.hpp"
#include "pages/shown_figure.hpp"
#include "palette.hpp"

namespace qv::app {

// The top bar's row: brand word, question box with its Ask button, theme
// switch and About button.
void top_bar_row(App& app, const Palette& palette);

// The side panel: the search box, and below it the hits or the topic tree.
void search_box(App& app, const Palette& palette);

// The central area: a scroll region holding the centred page column
// (column_body), scrolled to its top when `scroll_to_top` is set.
void central_scroll_area(App& app, const Palette& palette);
void column_body(App& app, const Palette& palette, float left_gap, float column_width);

// The About window's content.
void about_text(const Palette& palette);

// The model's overview page.
void show_model_page(App& app, const Palette& palette, std::string_view model_id);

// The figures of a message made into shown figures, in order; a figure
// without an image gets no texture. Window thread only.
std::vector<ShownFigure> upload_figure_textures(std::vector<qv::desk::FigureImage> figures);

}  // namespace qv::app
