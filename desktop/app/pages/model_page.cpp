/*
 * Draws a model's overview page and builds the counts lines and the About window's text.
 * show_model_page finds the model in the loaded index and draws a header card. It then lays the
 * topics out in rows of overview_columns(width) cards, whose capability names are links. A clicked
 * link is only recorded while the cards are drawn, and select_capability is called once the whole
 * grid is finished.
 */
#include "pages/model_page.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app_actions.hpp"
#include "app_texts.hpp"
#include "app_theme.hpp"
#include "pages/page_helpers.hpp"
#include "pages/pages.hpp"

namespace qv::app {

namespace {

// Sums the capabilities of every topic of the model.
std::size_t capability_total(const qv::desk::IndexModel& entry) {
  std::size_t n = 0;
  for (const qv::desk::IndexTopic& topic : entry.topics) n += topic.caps.size();
  return n;
}

void model_header_card(const qv::desk::IndexModel& entry, const Palette& palette) {
  text_in(FontFamily::Bold, 11.5f, &palette.muted, upper_case(entry.field));
  wrapped_text_in(FontFamily::Bold, 26.0f, nullptr, entry.display);
  body_text(entry.summary, &palette.muted);
  small_text(palette.accent, header_counts_line(entry));
}

void topic_card(const qv::desk::IndexTopic& topic, const Palette& palette, std::optional<std::string>& clicked) {
  wrapped_text_in(FontFamily::Bold, 15.0f, nullptr, topic.name);
  space(2.0f);
  const float size = text_style(TextStyle::Body).size;
  // The capability id as the ID suffix keeps links with equal names distinct. Each click
  // overwrites `clicked`, so a later click in the same frame wins.
  for (const qv::desk::IndexCapability& cap : topic.caps)
    if (link(cap.name, palette.accent, size, cap.id)) clicked = cap.id;
}

}  // namespace

int overview_columns(float available_width) {
  // The negated comparison also sends NaN to a single column.
  if (!(available_width >= 0.0f)) return 1;
  // For example, 800 / 360 = 2.2 gives 2 columns, anything under 360 floors to 0 and is raised to
  // 1, and widths of 1440 or more stay at 3.
  return static_cast<int>(std::clamp(std::floor(available_width / 360.0f), 1.0f, 3.0f));
}

std::string header_counts_line(const qv::desk::IndexModel& entry) {
  return std::to_string(capability_total(entry)) + " capabilities in " + std::to_string(entry.topics.size()) +
         " topics \u00b7 version " + entry.version;
}

std::string about_counts_line(const std::vector<qv::desk::IndexModel>& index) {
  std::uint64_t total = 0;
  for (const qv::desk::IndexModel& entry : index) total += capability_total(entry);
  // A single model gets a sentence with its topic count and version and the maker's address. Any
  // other count, including an empty index, gets the short form with the number of models.
  if (index.size() == 1)
    return group_thousands(total) + " capabilities in " + std::to_string(index.front().topics.size()) +
           " topics (model version " + index.front().version + "). The app with every TELVOR model is at " +
           kMakerAddress + ".";
  return std::to_string(index.size()) + " models, " + group_thousands(total) + " capabilities.";
}

void show_model_page(App& app, const Palette& palette, std::string_view model_id) {
  // An id missing from the index draws nothing.
  const qv::desk::IndexModel* entry = qv::desk::find_index_model(qv::desk::load_index(), model_id);
  if (!entry) return;
  card_frame(palette, [&] { model_header_card(*entry, palette); });
  space(10.0f);
  // The column count is computed once from the width before the grid, so every row uses the same
  // count.
  const std::size_t n = static_cast<std::size_t>(overview_columns(ImGui::GetContentRegionAvail().x));
  std::optional<std::string> clicked;
  // IDs nest as "topics", then the row's first topic index, then the column index pushed by
  // columns, so widgets in different cards never share an ID.
  ImGui::PushID("topics");
  for (std::size_t first = 0; first < entry->topics.size(); first += n) {
    ImGui::PushID(static_cast<int>(first));
    columns(static_cast<int>(n), [&](int j) {
      const std::size_t i = first + static_cast<std::size_t>(j);
      // The last row may hold fewer topics; its empty columns draw nothing but still take their
      // share of the width.
      if (i < entry->topics.size()) card_frame(palette, [&] { topic_card(entry->topics[i], palette, clicked); });
    });
    ImGui::PopID();
    space(6.0f);
  }
  ImGui::PopID();
  // Acting on the click after the whole grid is drawn keeps the page unchanged while it is being
  // drawn.
  if (clicked) select_capability(app, std::string(model_id), *clicked, true);
}

void about_text(const Palette& palette) {
  wrapped_text_in(FontFamily::Bold, 24.0f, &palette.accent, app_title());
  body_text("Version " + std::string(kVersion));
  body_text(about_counts_line(qv::desk::load_index()));
  body_text("Everything is computed on this computer. The app makes no network connection.");
  // The keyboard hint and the addresses use the Small style's family and size, wrapped at the
  // block's edge.
  const TextStyleFont small = text_style(TextStyle::Small);
  wrapped_text_in(small.family, small.size, nullptr,
                  "Keyboard: Ctrl+K search \u00b7 Enter compute \u00b7 \u2191 \u2193 choose a search result \u00b7 "
                  "Esc clear the search");
  wrapped_text_in(small.family, small.size, nullptr,
                  std::string(kMakerAddress) + " \u00b7 " + kSupportAddress + " \u00b7 " + kContactAddress);
  small_text(palette.muted,
             "\u00a9 TELVOR. All rights reserved. DejaVu fonts \u00a9 Bitstream and the DejaVu authors, "
             "under the Bitstream Vera font licence.");
}

}  // namespace qv::app
