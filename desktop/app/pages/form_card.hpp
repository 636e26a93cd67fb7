#pragma once
// The input form card of a capability page: the "Find" chooser, the inputs
// in one to three columns and the Compute and Reset buttons. The widgets
// edit the form in place; the buttons and Enter only raise requests that the
// page carries out after the frame.
#include <optional>
#include <string>
#include <vector>

#include "app_state.hpp"
#include "palette.hpp"

namespace qv::app {

struct FormRequests {
  bool compute = false;
  bool reset = false;
};

// Fields per grid row: width / 330 rounded down, at most 3, at least 1.
int form_columns(float available_width);

// The positions of the fields shown in the grid: all but the target's.
std::vector<std::size_t> shown_field_positions(const qv::desk::CapabilityForm& form);

// The text of the "Find" box, and of one of its entries.
std::string target_entry_text(const qv::desk::FormField& field);
std::string target_shown_text(const qv::desk::CapabilityForm& form);

// The text a choice box shows for its field.
std::string choice_shown_text(const qv::desk::FormField& field);

// The hint of a field's text box; empty for none.
std::string field_hint(const qv::desk::FormField& field);

// Width of the unit box's slot: 0 without a unit (empty or "1"), else 96.
float unit_slot_width(const qv::desk::FormField& field);

void form_card(CapabilityPage& page, const Palette& palette, const std::optional<std::string>& focus,
               FormRequests& requests);

// Puts every field and the target back to the worked example.
void reset_form(qv::desk::CapabilityForm& form);

}  // namespace qv::app
