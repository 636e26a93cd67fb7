#pragma once
// The side panel: the search box with its keyboard navigation, and below it
// the search results or the model's topic tree.
#include <cstddef>
#include <string>
#include <vector>

#include "app_state.hpp"
#include "data/catalogue_index.hpp"
#include "palette.hpp"
#include "search/search_hit.hpp"

namespace qv::app {

// The keys of one frame seen by the focused search box; each counts once.
struct SearchKeys {
  bool down = false;
  bool up = false;
  bool escape = false;
};
// Moves the highlighted result within the hits and empties the text on
// Escape.
void apply_search_keys(std::size_t& selected_hit, std::string& search_text, std::size_t hit_count, SearchKeys keys);

// The fill of the highlighted result: the accent with every channel, alpha
// included, scaled by 0.22 (dark) or 0.10 (light) and rounded.
Colour selected_row_fill(Colour accent, bool dark);

// "Overview · {} capabilities" of a catalogue entry.
std::string overview_entry_text(const qv::desk::IndexModel& entry);

// The body of the side panel below the search box.
void side_panel_list(App& app, const Palette& palette, const std::vector<qv::desk::SearchHit>& hits);

}  // namespace qv::app
