/*
 * Draws the cards that say how a question was read: one for a question that could not be read,
 * listing the closest capabilities, and one naming the capability it was read as, with links to
 * other readings. Clicks are not acted on here; each card writes the chosen capability into its
 * optional out-parameter for the caller to open. The helpers build the texts shown, and
 * other_readings leaves the page's own capability out of the alternatives.
 */
#include "pages/reading_cards.hpp"

#include <imgui.h>

#include "app_theme.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {

namespace {

void question_line(const std::string& question, const Palette& palette) {
  // The question is shown sheared as italics in the muted colour at the body size.
  italic_text(text_style(TextStyle::Body).size, palette.muted, "Your question: " + question);
}

// A hit without a model gets an empty model string.
CapabilityRef ref_of(const qv::desk::SearchHit& hit) { return {std::string(hit_model(hit)), hit.capability}; }

}  // namespace

qv::desk::Reading clone_reading(const qv::desk::Reading& reading) { return reading; }

std::string_view hit_model(const qv::desk::SearchHit& hit) {
  // The view refers to the hit's own string and is valid only while the hit lives.
  return hit.model ? std::string_view(*hit.model) : std::string_view();
}

// The main hit comes first, then the alternatives in their order. Hits are kept only when they
// differ from the page's model or capability, so duplicates of other capabilities remain.
std::vector<qv::desk::SearchHit> other_readings(const qv::desk::Reading& reading, std::string_view model,
                                                std::string_view capability) {
  std::vector<qv::desk::SearchHit> out;
  auto add = [&](const qv::desk::SearchHit& hit) {
    if (hit_model(hit) == model && hit.capability == capability) return;
    out.push_back(hit);
  };
  add(reading.hit);
  for (const qv::desk::SearchHit& alt : reading.alternatives) add(alt);
  return out;
}

std::string read_values_text(const std::vector<qv::desk::ReadInput>& inputs) {
  // No inputs give an empty string. Otherwise the text reads, for example, "Read from the
  // question: x = 3 m, n = 2."
  if (inputs.empty()) return "";
  std::string joined;
  for (const qv::desk::ReadInput& input : inputs) {
    if (!joined.empty()) joined += ", ";
    joined += input.name + " = " + input.value;
    if (!input.unit.empty()) joined += " " + input.unit;
  }
  return "Read from the question: " + joined + ".";
}

std::string other_reading_text(const qv::desk::SearchHit& hit, std::string_view page_model) {
  // The model's display name is added only for hits from a model other than the page's.
  if (hit_model(hit) == page_model) return hit.name;
  return hit.name + " (" + hit.model_display + ")";
}

void not_read_card(const qv::desk::NotRead& not_read, const std::string& question, const Palette& palette,
                   std::optional<CapabilityRef>& hit_request) {
  const TextStyleFont body = text_style(TextStyle::Body);
  const TextStyleFont small = text_style(TextStyle::Small);
  text_in(FontFamily::Bold, body.size, nullptr, "Not read");
  question_line(question, palette);
  body_text(not_read.message, &palette.error);
  // With no hits, the card ends after the error message.
  if (not_read.hits.empty()) return;
  WrapRow row;
  const char* lead = "Closest capabilities:";
  // Measured in the same family and size as it is drawn, so the row breaks where the drawn text
  // would pass the edge.
  row.next(text_width(small.family, small.size, lead));
  text_in(small.family, small.size, &palette.muted, lead);
  for (std::size_t i = 0; i < not_read.hits.size(); ++i) {
    const qv::desk::SearchHit& hit = not_read.hits[i];
    const std::string text = hit.name + " (" + hit.model_display + ")";
    // Measured in the family and size link draws with. The index suffix keeps links with equal
    // text distinct.
    row.next(text_width(FontFamily::Proportional, small.size, text));
    if (link(text, palette.accent, small.size, std::to_string(i))) hit_request = ref_of(hit);
  }
}

void reading_card(const qv::desk::Reading& reading, const std::string& question, const ReadingCardPage& page,
                  const Palette& palette, std::optional<CapabilityRef>& open_request) {
  const TextStyleFont body = text_style(TextStyle::Body);
  const TextStyleFont small = text_style(TextStyle::Small);
  {
    WrapRow row;
    row.next(text_width(FontFamily::Bold, body.size, "Read as:"));
    text_in(FontFamily::Bold, body.size, nullptr, "Read as:");
    row.next(text_width(FontFamily::Bold, body.size, page.name));
    wrapped_text_in(FontFamily::Bold, body.size, &palette.accent, page.name);
    // A reading that is not the card's own is marked as chosen by the user.
    if (!page.own_reading) {
      row.next(text_width(small.family, small.size, "(your choice)"));
      text_in(small.family, small.size, &palette.muted, "(your choice)");
    }
  }
  question_line(question, palette);
  // The message appears only for the card's own reading, and only when it was not answered.
  if (page.own_reading && !reading.answered && !reading.message.empty()) body_text(reading.message, &palette.error);
  if (page.own_reading && !reading.inputs.empty()) small_text(palette.muted, read_values_text(reading.inputs));
  // The capability this page shows is not offered again as an alternative.
  const std::vector<qv::desk::SearchHit> others = other_readings(reading, page.model, page.capability);
  if (others.empty()) return;
  WrapRow row;
  row.next(text_width(small.family, small.size, "Or read as:"));
  text_in(small.family, small.size, &palette.muted, "Or read as:");
  for (std::size_t i = 0; i < others.size(); ++i) {
    const std::string text = other_reading_text(others[i], page.model);
    row.next(text_width(FontFamily::Proportional, small.size, text));
    if (link(text, palette.accent, small.size, std::to_string(i))) open_request = ref_of(others[i]);
  }
}

}  // namespace qv::app
