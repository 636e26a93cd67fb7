#pragma once
// The answer card of a capability page: the outcome's heading, then the
// computed values with their equation line, assumptions and time, or the
// engine's message.
#include <string>
#include <string_view>

#include "compute/compute_result.hpp"
#include "palette.hpp"

namespace qv::app {

// The heading shown for an outcome code.
std::string_view outcome_heading(const OutcomeCode& outcome);

// "Computed in {} on this computer." of the elapsed milliseconds.
std::string elapsed_text(double elapsed_ms);

// A value's display text, cut after 1500 characters with " …".
std::string shown_value_text(std::string_view text);

// What Copy puts on the clipboard: every digit, and the unit after a blank.
std::string copy_text(const qv::desk::ValueRow& row);

void answer_block(const qv::desk::ComputeResult& result, const Palette& palette);

}  // namespace qv::app
