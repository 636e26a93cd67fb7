/*
 * Draws the side panel: the search box reads its keys and runs the search every frame, and the
 * list below it shows either those hits or the model's topic tree. Clicks on result rows and tree
 * items are only collected while drawing, then acted on through select_capability or
 * show_model_overview after the loop ends, so the app's state stays unchanged while rows are still
 * being drawn. A reveal request on App is taken and cleared by the tree on the frame it is drawn.
 * It opens the topic holding that capability and scrolls its leaf into the centre once.
 */
#include "pages/side_panel.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

#include "app_actions.hpp"
#include "app_theme.hpp"
#include "data/catalogue_index.hpp"
#include "pages/page_helpers.hpp"
#include "pages/pages.hpp"
#include "pages/reading_cards.hpp"
#include "pages/shortened_text.hpp"
#include "search/search_capabilities.hpp"

namespace qv::app {

namespace {

// One size for topic headers and their leaves, so the tree reads as a single block of text.
constexpr float kTreeTextSize = 13.5f;

// Sums the leaves across every topic of the entry, e.g. topics of 3 and 5 capabilities give 8.
std::size_t capability_count(const qv::desk::IndexModel& entry) {
  std::size_t n = 0;
  for (const qv::desk::IndexTopic& topic : entry.topics) n += topic.caps.size();
  return n;
}

// Two lines per hit: its name in the text colour, then the model's display name and the topic,
// joined by a middle dot, in the muted colour.
void hit_row(const qv::desk::SearchHit& hit, const Palette& palette) {
  body_text(hit.name, &palette.text);
  small_text(palette.muted, hit.model_display + " \u00b7 " + hit.topic);
}

// Each row is drawn inside a frame first. An invisible button the size of that frame is then laid
// over it, so the whole row takes the click, not just its text.
void search_results(App& app, const Palette& palette, const std::vector<qv::desk::SearchHit>& hits) {
  if (hits.empty()) {
    body_text("Nothing matches. Try fewer or shorter words.", &palette.muted);
    return;
  }
  std::optional<CapabilityRef> clicked;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    // selected_hit may lie past the end, and then no row is highlighted.
    const bool selected = i == app.selected_hit;
    FrameStyle style{selected ? selected_row_fill(palette.accent, app.dark) : Colour{0, 0, 0, 0}, false, {},
                     8, 8, 5, 5, 6};
    frame(style, [&] { hit_row(hits[i], palette); });
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // The cursor after the frame is saved and put back after the overlay button, so the next row
    // starts below this one and not inside it.
    const ImVec2 resume = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(min);
    // Every overlay button has the label "hit", so the row index tells them apart.
    ImGui::PushID(static_cast<int>(i));
    const bool row_clicked = ImGui::InvisibleButton("hit", ImVec2(max.x - min.x, max.y - min.y));
    ImGui::PopID();
    // Keeps the highlighted row in view as the arrow keys move it; with a single hit there is
    // nothing to scroll to.
    if (selected && hits.size() > 1) ImGui::ScrollToItem(ImGuiScrollFlags_KeepVisibleEdgeY);
    ImGui::SetCursorScreenPos(resume);
    if (row_clicked) clicked = CapabilityRef{std::string(hit_model(hits[i])), hits[i].capability};
  }
  // Acting only after all rows are drawn means at most one selection per frame, the last row
  // clicked.
  if (clicked) select_capability(app, clicked->model, clicked->capability, true);
}

struct TreeClicks {
  std::optional<CapabilityRef> capability;
  bool overview = false;
};

// A leaf is selected when both the open page's model id and its capability id match it.
void topic_leaves(const qv::desk::IndexTopic& topic, std::string_view model, const std::optional<CapabilityRef>& current,
                  bool revealing, TreeClicks& clicks) {
  FontScope scope(FontFamily::Proportional, kTreeTextSize);
  for (const qv::desk::IndexCapability& cap : topic.caps) {
    const bool selected = current && current->model == model && current->capability == cap.id;
    // The capability id scopes the leaf. With "###leaf" below, the widget id ignores the shown
    // text, so shortening it as the panel's width changes keeps the same id.
    ImGui::PushID(cap.id.c_str());
    // A name too long for the panel ends in "…" and shows whole on hover.
    const std::string shown = shorten_to_width(cap.name, ImGui::GetContentRegionAvail().x, text_measure_current());
    if (ImGui::Selectable((shown + "###leaf").c_str(), selected))
      clicks.capability = CapabilityRef{std::string(model), cap.id};
    // The tooltip appears only when the name was actually cut.
    if (shown != cap.name && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", cap.name.c_str());
    // Centres the selected leaf only on the frame a reveal was asked for, not on every frame.
    if (selected && revealing) ImGui::ScrollToItem(ImGuiScrollFlags_AlwaysCenterY);
    ImGui::PopID();
  }
}

void topic_headers(const qv::desk::IndexModel& entry, const Palette& palette, const std::optional<CapabilityRef>& current,
                   const std::optional<CapabilityRef>& reveal, TreeClicks& clicks) {
  // The overview link comes first, ahead of the topics, keyed by the entry's id.
  if (link(overview_entry_text(entry), palette.accent, text_style(TextStyle::Body).size, entry.id))
    clicks.overview = true;
  for (const qv::desk::IndexTopic& topic : entry.topics) {
    // True when the reveal names this entry and this topic holds its capability. The topic's node
    // is then forced open for the frame, so its leaf exists to be scrolled to.
    bool reveal_here = false;
    if (reveal && reveal->model == entry.id)
      for (const qv::desk::IndexCapability& cap : topic.caps) reveal_here = reveal_here || cap.id == reveal->capability;
    if (reveal_here) ImGui::SetNextItemOpen(true);
    // Entry id and topic name together, so topics with equal names under different entries keep
    // separate open states.
    const std::string id = entry.id + "/" + topic.name;
    bool open;
    {
      FontScope scope(FontFamily::Proportional, kTreeTextSize);
      ImGui::PushStyleColor(ImGuiCol_Text, im_colour(palette.muted));
      open = ImGui::TreeNodeEx(id.c_str(), ImGuiTreeNodeFlags_None, "%s", topic.name.c_str());
      ImGui::PopStyleColor();
    }
    if (open) {
      topic_leaves(topic, entry.id, current, reveal_here, clicks);
      ImGui::TreePop();
    }
  }
}

void topic_tree(App& app, const Palette& palette) {
  // Taken and cleared in one step, so a reveal acts on this frame only.
  const std::optional<CapabilityRef> reveal = std::exchange(app.reveal, std::nullopt);
  std::optional<CapabilityRef> current;
  // An open page with no model entry gets an empty model id, which matches no entry's leaves.
  if (const CapabilityPage* page = capability_page(app))
    current = CapabilityRef{std::string(page->model_entry ? page->model_entry->id : std::string_view()),
                            page->capability_id};
  const std::vector<qv::desk::IndexModel>& index = qv::desk::load_index();
  // Distinct fields in first-seen order, e.g. entries of fields A, B, A give A, B.
  std::vector<std::string_view> fields;
  for (const qv::desk::IndexModel& entry : index)
    if (std::find(fields.begin(), fields.end(), entry.field) == fields.end()) fields.push_back(entry.field);
  TreeClicks clicks;
  std::string model_clicked;
  // Entries are drawn grouped by field, and within each only the entry whose id equals kModelId.
  for (std::string_view field : fields)
    for (const qv::desk::IndexModel& entry : index)
      if (entry.field == field && entry.id == kModelId) {
        // Comparing the flag before and after tells which entry's overview link set it.
        const bool before = clicks.overview;
        topic_headers(entry, palette, current, reveal, clicks);
        if (clicks.overview && !before) model_clicked = entry.id;
      }
  if (clicks.capability) {
    select_capability(app, clicks.capability->model, clicks.capability->capability, true);
    // Drops any reveal still pending after the selection, so a leaf just clicked, already in view,
    // is not scrolled to on the next frame.
    app.reveal.reset();
  }
  if (clicks.overview) {
    show_model_overview(app, model_clicked);
    app.scroll_to_top = true;
  }
}

}  // namespace

// The highlight stays within 0 and hit_count - 1. With 3 hits and the third highlighted, Down does
// nothing; with no hits Down never moves. Escape empties the text but leaves selected_hit as it
// is.
void apply_search_keys(std::size_t& selected_hit, std::string& search_text, std::size_t hit_count, SearchKeys keys) {
  if (keys.down && selected_hit + 1 < hit_count) ++selected_hit;
  if (keys.up && selected_hit > 0) --selected_hit;
  if (keys.escape) search_text.clear();
}

Colour selected_row_fill(Colour accent, bool dark) {
  const float k = dark ? 0.22f : 0.10f;
  // Dark: 255 × 0.22 = 56.1, rounded to 56. Light: 255 × 0.10 = 25.5, rounded to 26. Alpha is
  // scaled as well, so the fill comes out faint.
  auto scale = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(static_cast<float>(v) * k)); };
  return Colour{scale(accent.r), scale(accent.g), scale(accent.b), scale(accent.a)};
}

std::string overview_entry_text(const qv::desk::IndexModel& entry) {
  // E.g. an entry with 8 leaves gives "Overview · 8 capabilities".
  return "Overview \u00b7 " + std::to_string(capability_count(entry)) + " capabilities";
}

void side_panel_list(App& app, const Palette& palette, const std::vector<qv::desk::SearchHit>& hits) {
  // A search of only white space counts as empty and shows the tree.
  if (!trim_white(app.search_text).empty())
    search_results(app, palette, hits);
  else
    topic_tree(app, palette);
}

void search_box(App& app, const Palette& palette) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
  // A one-shot request: the flag is cleared as soon as focus is given.
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  }
  ImGui::SetNextItemWidth(-FLT_MIN);
  ImGui::InputTextWithHint("##search", "Search this model  (Ctrl+K)", &app.search_text);
  ImGui::PopStyleVar();
  // Also counts the frame in which editing ends, so the key that ended it (such as Escape or
  // Enter) is still seen.
  const bool focused = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
  const bool lost_focus = ImGui::IsItemDeactivated();
  // Any edit moves the highlight back to the first hit.
  if (ImGui::IsItemEdited()) app.selected_hit = 0;
  // The hits are recomputed every frame from the current text and passed on to the list, so they
  // match what the box shows.
  const std::vector<qv::desk::SearchHit> hits = qv::desk::search_capabilities(app.search_text, 60);
  if (focused)
    apply_search_keys(app.selected_hit, app.search_text, hits.size(),
                      SearchKeys{key_pressed(ImGuiKey_DownArrow), key_pressed(ImGuiKey_UpArrow),
                                 key_pressed(ImGuiKey_Escape)});
  // Enter that ends editing opens the highlighted hit. The index check covers an empty result
  // list.
  if (lost_focus && enter_pressed() &&
      app.selected_hit < hits.size()) {
    const qv::desk::SearchHit& hit = hits[app.selected_hit];
    select_capability(app, hit_model(hit), hit.capability, true);
  }
  space(6.0f);
  // The list fills the rest of the panel and scrolls on its own, while the search box stays in
  // place.
  ImGui::BeginChild("side-list", ImVec2(0.0f, 0.0f), false);
  side_panel_list(app, palette, hits);
  ImGui::EndChild();
}

}  // namespace qv::app
