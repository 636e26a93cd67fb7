#pragma once
// The central area: a scroll area holding the page in a centred column, and
// the capability page's own cards.
#include <optional>
#include <string>
#include <string_view>

#include "app_state.hpp"
#include "pages/form_card.hpp"
#include "data/manifest.hpp"
#include "palette.hpp"

namespace qv::app {

// The page column in an area `available` wide: at most 1180 and 14 narrower
// than the area, the rest split evenly on both sides.
struct ColumnGeometry {
  float left_gap = 0;
  float width = 0;
};
ColumnGeometry centred_column(float available);

// The left gap rounded to the nearest 1/32 point, halves away from zero.
float round_to_32nds(float x);

// Whether the reading card belongs on the page of (model, capability), and
// whether the reading's own hit is that page.
struct ReadingCardChoice {
  bool shown = false;
  bool own_reading = false;
};
ReadingCardChoice reading_card_choice(const App& app, std::string_view model, std::string_view capability);

// The formula tree of condition `i` when one is given and validates.
const JsonValue* condition_tree(const qv::desk::CapData& cap, std::size_t i);

// What the cards of a capability page asked for while one frame was drawn.
struct PageRequests {
  std::optional<CapabilityRef> open;  // another reading of the question
  FormRequests form;                  // Compute (or Enter) and Reset
};

// Carries the requests out after the page is drawn, in this order: Reset
// puts the worked example back, Compute or Reset starts one computation,
// then another reading opens.
void carry_out_page_requests(App& app, const PageRequests& requests);

// "ACTUARIAL SCIENCE · INTEREST THEORY": the eyebrow of a capability page.
std::string capability_eyebrow(std::string_view model, std::string_view topic);

}  // namespace qv::app
