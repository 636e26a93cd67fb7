/*
 * Draws the central scroll area: a child window holding one column, centred in it, with either a
 * model page or the cards of a capability page. central_scroll_area applies a pending
 * scroll-to-top and measures the width. column_body then indents by the rounded left gap and draws
 * central_content in a fixed-width block. On a capability page the cards only collect what was
 * asked into PageRequests, and carry_out_page_requests acts on them once every card has been
 * drawn. A not-read notice, when present, is drawn above whichever page is shown and can switch to
 * a capability.
 */
#include "pages/central_area.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "app_actions.hpp"
#include "app_theme.hpp"
#include "data/catalogue_index.hpp"
#include "data/formula_tree.hpp"
#include "pages/answer_block.hpp"
#include "pages/figures_panel.hpp"
#include "pages/form_card.hpp"
#include "pages/math_widgets.hpp"
#include "pages/page_helpers.hpp"
#include "pages/pages.hpp"
#include "pages/reading_cards.hpp"

namespace qv::app {

namespace {

// The view points into the model entry, so it stays valid only as long as that entry does; a page
// without an entry gives an empty view.
std::string_view page_model(const CapabilityPage& page) {
  return page.model_entry ? page.model_entry->id : std::string_view();
}

void capability_header(std::string_view model, const CapabilityPage& page, const Palette& palette) {
  wrapped_text_in(FontFamily::Bold, 11.5f, &palette.muted, capability_eyebrow(model, page.topic));
  wrapped_text_in(FontFamily::Bold, 24.0f, nullptr, page.display_name);
  if (!page.cap_data) return;
  const qv::desk::CapData& cap = *page.cap_data;
  // The formula frame appears when the capability has either an equation string or a math tree.
  if (!cap.eq.empty() || cap.math) {
    space(4.0f);
    const FrameStyle formula_frame{palette.field, true, palette.border, 14, 14, 10, 10, 8};
    frame(formula_frame, [&] { show_formula(cap, im_colour(palette.text)); });
  }
  if (!cap.purpose.empty()) {
    space(4.0f);
    body_text(cap.purpose);
  }
  if (!cap.conditions.empty()) {
    space(4.0f);
    section_heading(palette.muted, "Holds when");
    for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
      // Each condition gets its own ID, so two conditions with the same text still get distinct
      // widget ids.
      ImGui::PushID(static_cast<int>(i));
      show_math_inline(im_colour(palette.text), im_colour(palette.accent), condition_tree(cap, i), cap.conditions[i]);
      ImGui::PopID();
    }
  }
}

void meaning_card(const std::string& explanation) {
  text_in(FontFamily::Bold, 17.0f, nullptr, "What this means");
  body_text(explanation);
}

void capability_cards(App& app, const Palette& palette, PageRequests& requests) {
  CapabilityPage& page = *capability_page(app);
  const std::string model(page_model(page));
  // std::exchange reads and clears focus_input in one step, so a requested focus is applied in a
  // single frame only.
  const std::optional<std::string> focus = std::exchange(app.focus_input, std::nullopt);

  const ReadingCardChoice choice = reading_card_choice(app, model, page.capability_id);
  if (choice.shown) {
    const qv::desk::Reading reading = clone_reading(*app.reading);
    const ReadingCardPage card_page{model, page.capability_id, page.display_name, choice.own_reading};
    card_frame(palette, [&] { reading_card(reading, app.question_text, card_page, palette, requests.open); });
  }
  card_frame(palette, [&] { capability_header(model, page, palette); });
  card_frame(palette, [&] { form_card(page, palette, focus, requests.form); });
  if (page.result) {
    card_frame(palette, [&] { answer_block(*page.result, palette); });
    // The meaning card follows only a solved result that carries an explanation.
    if (page.result->solved() && page.result->explanation)
      card_frame(palette, [&] { meaning_card(*page.result->explanation); });
  }
  // Drawn outside any card frame, and also when there is no result yet.
  figures_panel(page, palette);
}

void central_content(App& app, const Palette& palette) {
  if (app.not_read) {
    // Copied out because app.not_read is reset below once a capability is picked from the card.
    const qv::desk::NotRead notice = *app.not_read;
    std::optional<CapabilityRef> hit;
    card_frame(palette, [&] { not_read_card(notice, app.question_text, palette, hit); });
    // The selection is made after the card frame has closed, not inside its callback.
    if (hit) {
      app.not_read.reset();
      select_capability(app, hit->model, hit->capability, true);
    }
  }
  if (std::holds_alternative<HomePage>(app.page)) {
    show_model_page(app, palette, kModelId);
  } else if (const auto* model = std::get_if<ModelPage>(&app.page)) {
    // The id is copied out of app.page before show_model_page receives app, so it stays valid
    // whatever that call does to app.page.
    const std::string model_id = model->model_id;
    show_model_page(app, palette, model_id);
  } else {
    PageRequests requests;
    capability_cards(app, palette, requests);
    carry_out_page_requests(app, requests);
  }
  space(24.0f);
}

}  // namespace

ColumnGeometry centred_column(float available) {
  // Example: available 1000 gives width 986 and gap 7; available 2000 gives width 1180 and gap
  // 410; available 10 gives width -4, and the gap is 7.
  const float width = std::min(available - 14.0f, 1180.0f);
  return {std::max((available - width) * 0.5f, 0.0f), width};
}

// Example: 7.3 times 32 is 233.6, which rounds to 234, giving 7.3125.
float round_to_32nds(float x) { return std::round(x * 32.0f) / 32.0f; }

ReadingCardChoice reading_card_choice(const App& app, std::string_view model, std::string_view capability) {
  // Nothing is shown unless the reading was opened for this exact model and capability and a
  // reading is still held.
  if (!app.reading_capability || app.reading_capability->model != model ||
      app.reading_capability->capability != capability || !app.reading)
    return {};
  const qv::desk::Reading& reading = *app.reading;
  auto names_page = [&](const qv::desk::SearchHit& hit) {
    return hit_model(hit) == model && hit.capability == capability;
  };
  // The reading's main hit naming this page makes it its own reading; a matching alternative only
  // makes the card shown.
  if (names_page(reading.hit)) return {true, true};
  for (const qv::desk::SearchHit& alt : reading.alternatives)
    if (names_page(alt)) return {true, false};
  return {};
}

const JsonValue* condition_tree(const qv::desk::CapData& cap, std::size_t i) {
  if (i >= cap.cond_math.size() || !cap.cond_math[i]) return nullptr;
  const JsonValue& tree = *cap.cond_math[i];
  // A truthy result from validate_math_tree rejects the tree, so only a tree it passes is
  // returned.
  return qv::desk::validate_math_tree(tree) ? nullptr : &tree;
}

std::string capability_eyebrow(std::string_view model, std::string_view topic) {
  const qv::desk::IndexModel* entry = qv::desk::find_index_model(qv::desk::load_index(), model);
  // Falls back to the raw model id when the index has no entry for it.
  const std::string display = entry ? entry->display : std::string(model);
  return upper_case(display + " \u00b7 " + std::string(topic));
}

void carry_out_page_requests(App& app, const PageRequests& requests) {
  CapabilityPage* page = capability_page(app);
  // Reset needs a capability page; without one, a compute request can still start.
  if (page && requests.form.reset) reset_form(page->input_form);
  // Reset also starts a computation; a frame asking for both compute and reset starts only one.
  if (requests.form.compute || requests.form.reset) start_compute(app);
  if (requests.open) open_reading(app, requests.open->model, requests.open->capability);
}

void column_body(App& app, const Palette& palette, float left_gap, float column_width) {
  horizontal_space(round_to_32nds(left_gap));
  ImGui::PushID("page-column");
  fixed_width_block(column_width, [&] { central_content(app, palette); });
  ImGui::PopID();
}

void central_scroll_area(App& app, const Palette& palette) {
  if (app.scroll_to_top) {
    // An x of -1 leaves the horizontal scroll as it is and a y of 0 scrolls to the top; the flag
    // is cleared, so this happens once.
    ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
    app.scroll_to_top = false;
  }
  // A size of zero on both axes fills the remaining space; false draws no border.
  ImGui::BeginChild("central-scroll", ImVec2(0.0f, 0.0f), false);
  const ColumnGeometry column = centred_column(ImGui::GetContentRegionAvail().x);
  column_body(app, palette, column.left_gap, column.width);
  ImGui::EndChild();
}

}  // namespace qv::app
