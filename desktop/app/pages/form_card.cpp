/*
 * Draws the input form of a capability page and reports what the user asked for. Editing widgets
 * write straight into the fields of page.input_form. Compute, Reset and Enter in a text box only
 * set flags in FormRequests for the caller to act on. Fields are laid out in a grid as many
 * columns wide as form_columns gives, leaving out the field named as target. Each field gets a
 * label row, then a widget chosen by its kind, plus a unit box when it has a unit.
 */
#include "pages/form_card.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "app_theme.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {

namespace {

using qv::desk::CapabilityForm;
using qv::desk::FormField;

// A single-line monospace text box; true when it lost the focus in this
// frame while Enter was pressed.
bool text_box(const char* id, std::string& text, const std::string& hint, float width, bool take_focus) {
  // The monospace font scope covers only the box; the frame padding pushed here is popped before
  // returning.
  FontScope mono(FontFamily::Monospace, text_style(TextStyle::Monospace).size);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6.0f, 4.0f));
  // SetKeyboardFocusHere applies to the next item, the input box below.
  if (take_focus) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(width);
  ImGui::InputTextWithHint(id, hint.c_str(), &text);
  ImGui::PopStyleVar();
  // Enter counts only as the box deactivates, so the edit has already been committed to text.
  return ImGui::IsItemDeactivated() && enter_pressed();
}

void choice_menu(FormField& field, const std::vector<std::string>& choices) {
  // An optional field gets a default entry that clears the value; an empty value shows that entry
  // as selected.
  if (!field.required && ImGui::Selectable("\u2014 default \u2014", field.value.empty())) field.value.clear();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    // The value is written only when a different entry is picked.
    if (ImGui::Selectable(choices[i].c_str(), field.value == choices[i]) && field.value != choices[i])
      field.value = choices[i];
    ImGui::PopID();
  }
}

void field_label_row(const FormField& field, const Palette& palette) {
  const TextStyleFont mono = text_style(TextStyle::Monospace);
  const TextStyleFont small = text_style(TextStyle::Small);
  // A field that is not required gets " (optional)" after its label.
  const std::string label = field.required ? field.label : field.label + " (optional)";
  WrapRow row;
  row.next(text_width(mono.family, mono.size, field.name));
  text_in(mono.family, mono.size, &palette.accent, field.name);
  row.next(text_width(small.family, small.size, label));
  wrapped_text_in(small.family, small.size, &palette.muted, label);
}

void field_widget(FormField& field, std::size_t position, const std::optional<std::string>& focus,
                  FormRequests& requests) {
  const float unit_width = unit_slot_width(field);
  // Example: available 400 with a unit slot leaves 400-96-8 = 296; the main widget is never
  // narrower than 60.
  const float main_width = std::max(ImGui::GetContentRegionAvail().x - unit_width - 8.0f, 60.0f);
  // Both the position and the name go into the ID stack, so the widget ids stay distinct for
  // fields that share a name.
  ImGui::PushID(static_cast<int>(position));
  ImGui::PushID(field.name.c_str());
  if (field.kind == InputType::Boolean || field.kind == InputType::Choice) {
    // Boolean fields use a fixed true/false list in the same combo box as choice fields.
    static const std::vector<std::string> kBoolean = {"true", "false"};
    const std::vector<std::string>& choices = field.kind == InputType::Boolean ? kBoolean : field.choices;
    ImGui::SetNextItemWidth(main_width);
    if (ImGui::BeginCombo("##choice", choice_shown_text(field).c_str())) {
      choice_menu(field, choices);
      ImGui::EndCombo();
    }
  } else {
    // Only the field whose name matches the focus request takes the keyboard focus.
    const bool focus_here = focus && *focus == field.name;
    if (text_box("##value", field.value, field_hint(field), main_width, focus_here)) requests.compute = true;
  }
  if (unit_width > 0) {
    ImGui::SameLine(0.0f, 8.0f);
    // The unit box is 12 narrower than its slot, and Enter in it also asks for a computation.
    if (text_box("##unit", field.unit_text, "", unit_width - 12.0f, false)) requests.compute = true;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Unit (any unit of the same kind, e.g. %s)", field.unit.c_str());
  }
  ImGui::PopID();
  ImGui::PopID();
}

void target_chooser(CapabilityPage& page) {
  CapabilityForm& form = page.input_form;
  const TextStyleFont body = text_style(TextStyle::Body);
  text_in(FontFamily::Bold, body.size, nullptr, "Find");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(std::min(ImGui::GetContentRegionAvail().x - 8.0f, 460.0f));
  const std::string id = "##find-" + page.capability_id;
  if (ImGui::BeginCombo(id.c_str(), target_shown_text(form).c_str())) {
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      const FormField& field = form.fields[i];
      const bool selected = form.target && *form.target == field.name;
      ImGui::PushID(static_cast<int>(i));
      // Picking the entry that is already selected changes nothing.
      if (ImGui::Selectable(target_entry_text(field).c_str(), selected) && !selected) form.target = field.name;
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
}

bool compute_button(bool enabled) {
  // The button uses fixed colours, not the palette, and all four are popped together below.
  ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0xe0, 0x30, 0x6f, 0xff));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(0xe8, 0x4a, 0x82, 0xff));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(0xc8, 0x24, 0x5e, 0xff));
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0xff, 0xff, 0xff, 0xff));
  ImGui::BeginDisabled(!enabled);
  bool clicked;
  {
    FontScope bold(FontFamily::Bold, text_style(TextStyle::Button).size);
    const float width = std::max(110.0f, ImGui::CalcTextSize("Compute").x + 2 * ImGui::GetStyle().FramePadding.x);
    clicked = ImGui::Button("Compute", ImVec2(width, 30.0f));
  }
  ImGui::EndDisabled();
  ImGui::PopStyleColor(4);
  // AllowWhenDisabled keeps the tooltip showing while the button is greyed out.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("Enter");
  // Clicks are ignored while disabled, even if the toolkit reports one.
  return clicked && enabled;
}

void form_buttons(const CapabilityPage& page, const Palette& palette, FormRequests& requests) {
  // Compute is disabled while a computation runs, but Reset stays available.
  if (compute_button(!page.computing)) requests.compute = true;
  ImGui::SameLine();
  const float reset_width = std::max(80.0f, ImGui::CalcTextSize("Reset").x + 2 * ImGui::GetStyle().FramePadding.x);
  if (ImGui::Button("Reset", ImVec2(reset_width, 30.0f))) requests.reset = true;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Back to the worked example");
  if (page.computing) {
    ImGui::SameLine();
    spinner(26.0f);
  }
  // Beside the buttons while it fits there, else below them, wrapped.
  static constexpr std::string_view kFooter = "Runs on this computer, offline.";
  ImGui::SameLine();
  const TextStyleFont small = text_style(TextStyle::Small);
  if (fits_on_line(text_width(small.family, small.size, kFooter))) {
    // Centres the text on the 30-point buttons; for example, a small size of 13 moves it down by
    // 8.5.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (30.0f - small.size) / 2);
    text_in(small.family, small.size, &palette.muted, kFooter);
  } else {
    ImGui::NewLine();
    wrapped_text_in(small.family, small.size, &palette.muted, kFooter);
  }
}

}  // namespace

int form_columns(float available_width) {
  // NaN and negative widths both give one column.
  if (!(available_width >= 0.0f)) return 1;
  // Example: 700/330 = 2.12 gives 2; 1200 gives 3.63, capped at 3; 300 gives 0, raised to 1.
  const float n = std::floor(available_width / 330.0f);
  return n < 1.0f ? 1 : static_cast<int>(std::min(n, 3.0f));
}

std::vector<std::size_t> shown_field_positions(const qv::desk::CapabilityForm& form) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    if (!form.target || form.fields[i].name != *form.target) shown.push_back(i);
  return shown;
}

std::string target_entry_text(const qv::desk::FormField& field) { return field.name + " \u2014 " + field.label; }

std::string target_shown_text(const qv::desk::CapabilityForm& form) {
  if (!form.target) return "";
  for (const qv::desk::FormField& field : form.fields)
    if (field.name == *form.target) return target_entry_text(field);
  // A target naming no field is shown as the raw name.
  return *form.target;
}

std::string choice_shown_text(const qv::desk::FormField& field) {
  if (!field.value.empty()) return field.value;
  return field.required ? "\u2014 choose \u2014" : "\u2014 default \u2014";
}

std::string field_hint(const qv::desk::FormField& field) {
  if (field.kind == InputType::Vector) return "e.g. 1, 2, 3";
  if (field.kind == InputType::Matrix) return "e.g. [[1, 2], [3, 4]]";
  return field.required ? "" : "leave empty for the default";
}

float unit_slot_width(const qv::desk::FormField& field) {
  // A unit of "1" counts as no unit, so no slot is kept for it.
  return field.unit.empty() || field.unit == "1" ? 0.0f : 96.0f;
}

void reset_form(qv::desk::CapabilityForm& form) {
  for (qv::desk::FormField& field : form.fields) {
    // Both value and unit text go back to the example's, dropping any edits.
    field.value = field.example;
    field.unit_text = field.example_unit;
  }
  form.target = form.example_target;
}

void form_card(CapabilityPage& page, const Palette& palette, const std::optional<std::string>& focus,
               FormRequests& requests) {
  CapabilityForm& form = page.input_form;
  text_in(FontFamily::Bold, 17.0f, nullptr, "Compute");
  body_text(form.choose_target
                ? "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute."
                : "Fill in the inputs (prefilled with a worked example), then press Compute.",
            &palette.muted);
  space(6.0f);
  if (form.choose_target) {
    target_chooser(page);
    space(4.0f);
  }
  const std::vector<std::size_t> shown = shown_field_positions(form);
  const std::size_t n = static_cast<std::size_t>(form_columns(ImGui::GetContentRegionAvail().x));
  ImGui::PushID("fields");
  for (std::size_t first = 0; first < shown.size(); first += n) {
    ImGui::PushID(static_cast<int>(first));
    columns(static_cast<int>(n), [&](int j) {
      const std::size_t k = first + static_cast<std::size_t>(j);
      // Grid columns past the last shown field stay empty.
      if (k >= shown.size()) return;
      // shown[k] maps back to the field's place in form.fields, which is also passed on as its ID
      // position.
      FormField& field = form.fields[shown[k]];
      field_label_row(field, palette);
      field_widget(field, shown[k], focus, requests);
    });
    ImGui::PopID();
    space(4.0f);
  }
  ImGui::PopID();
  space(6.0f);
  form_buttons(page, palette, requests);
}

}  // namespace qv::app
