#pragma once
// How a typed question was read: the reading card on the pages it opened
// and the not-read card above every page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_state.hpp"
#include "palette.hpp"
#include "search/read_question.hpp"

namespace qv::app {

// A full copy of a reading.
qv::desk::Reading clone_reading(const qv::desk::Reading& reading);

// The reading's own hit, then its alternatives, without the entry of the
// page (model id and capability id both equal).
std::vector<qv::desk::SearchHit> other_readings(const qv::desk::Reading& reading, std::string_view model,
                                                std::string_view capability);

// The model id of a hit; empty when it has none.
std::string_view hit_model(const qv::desk::SearchHit& hit);

// "Read from the question: a = 1 m, b = 2." of the values read; empty when
// none were read.
std::string read_values_text(const std::vector<qv::desk::ReadInput>& inputs);

// The text of an "Or read as:" link: the name alone for the page's own model.
std::string other_reading_text(const qv::desk::SearchHit& hit, std::string_view page_model);

void not_read_card(const qv::desk::NotRead& not_read, const std::string& question, const Palette& palette,
                   std::optional<CapabilityRef>& hit_request);

struct ReadingCardPage {
  std::string_view model;
  std::string_view capability;
  std::string_view name;
  bool own_reading = false;
};
void reading_card(const qv::desk::Reading& reading, const std::string& question, const ReadingCardPage& page,
                  const Palette& palette, std::optional<CapabilityRef>& open_request);

}  // namespace qv::app
