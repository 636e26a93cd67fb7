/*
 * Checks the form card's helpers: column count, which fields are shown, the target chooser text,
 * choice texts, hints, the unit slot and form reset. In headless ImGui frames it checks that Enter
 * in a focused input box sets the compute request, and that the footer stays inside the card at
 * any width.
 */
#include "pages/form_card.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <imgui_internal.h>

#include "headless_gui.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {
namespace {

using qv::desk::CapabilityForm;
using qv::desk::FormField;

// Builds a field whose label is "label of" followed by its name.
FormField field(const char* name, InputType kind, bool required = true, const char* unit = "") {
  FormField f;
  f.name = name;
  f.label = std::string("label of ") + name;
  f.kind = kind;
  f.required = required;
  f.unit = unit;
  return f;
}

// One column per 330 points, between 1 and 3: 659.9 gives 1, and 660 gives 2. Zero, negative
// widths and NaN give 1.
TEST(FormColumns, Per330PointsUpToThree) {
  const struct {
    float width;
    int columns;
  } cases[] = {{700, 2}, {1200, 3}, {200, 1}, {330, 1}, {659.9f, 1}, {660, 2}, {990, 3}, {5000, 3}, {0, 1}, {-40, 1}};
  for (const auto& c : cases) EXPECT_EQ(form_columns(c.width), c.columns) << c.width;
  EXPECT_EQ(form_columns(std::numeric_limits<float>::quiet_NaN()), 1);
}

// The field named by the target is left out of the shown positions.
TEST(ShownFields, TheTargetsFieldIsLeftOut) {
  CapabilityForm form;
  form.fields = {field("P", InputType::Number), field("i", InputType::Number), field("t", InputType::Number)};
  EXPECT_EQ(shown_field_positions(form), (std::vector<std::size_t>{0, 1, 2}));
  form.target = "i";
  EXPECT_EQ(shown_field_positions(form), (std::vector<std::size_t>{0, 2}));
  form.target = "t";
  EXPECT_EQ(shown_field_positions(form), (std::vector<std::size_t>{0, 1}));
  form.target = "nothing";  // a target no field has hides none
  EXPECT_EQ(shown_field_positions(form), (std::vector<std::size_t>{0, 1, 2}));
}

// With no target the text is empty. A target with a matching field shows the name, a dash and its
// label, and any other target shows its name alone.
TEST(TargetChooser, ShownText) {
  CapabilityForm form;
  form.fields = {field("P", InputType::Number), field("i", InputType::Number)};
  EXPECT_EQ(target_shown_text(form), "");
  form.target = "i";
  EXPECT_EQ(target_shown_text(form), "i \u2014 label of i");
  form.target = "v";
  EXPECT_EQ(target_shown_text(form), "v");
}

// An empty choice reads "choose" when required and "default" when optional. Vector and matrix
// hints hold either way, an optional number asks to be left empty, and a required integer has
// none. Only the unit "USD" gets the 96-point slot here: empty and "1" get none.
TEST(FieldWidgets, ChoiceTextsHintsAndUnitSlot) {
  EXPECT_EQ(choice_shown_text(field("m", InputType::Choice, true)), "\u2014 choose \u2014");
  EXPECT_EQ(choice_shown_text(field("m", InputType::Choice, false)), "\u2014 default \u2014");
  FormField chosen = field("m", InputType::Choice, false);
  chosen.value = "annual";
  EXPECT_EQ(choice_shown_text(chosen), "annual");

  EXPECT_EQ(field_hint(field("q", InputType::Vector)), "e.g. 1, 2, 3");
  EXPECT_EQ(field_hint(field("q", InputType::Vector, false)), "e.g. 1, 2, 3");
  EXPECT_EQ(field_hint(field("c", InputType::Matrix)), "e.g. [[1, 2], [3, 4]]");
  EXPECT_EQ(field_hint(field("x", InputType::Number, false)), "leave empty for the default");
  EXPECT_EQ(field_hint(field("x", InputType::Integer, true)), "");

  EXPECT_EQ(unit_slot_width(field("x", InputType::Number, true, "")), 0.0f);
  EXPECT_EQ(unit_slot_width(field("x", InputType::Number, true, "1")), 0.0f);
  EXPECT_EQ(unit_slot_width(field("x", InputType::Number, true, "USD")), 96.0f);
}

// Reset copies each example into the value and example_unit into unit_text. The target becomes
// example_target, or is cleared when there is none.
TEST(ResetForm, BackToTheWorkedExample) {
  CapabilityForm form;
  form.fields = {field("P", InputType::Number, true, "USD"), field("i", InputType::Number)};
  form.fields[0].example = "1000";
  form.fields[0].example_unit = "USD";
  form.fields[0].value = "5";
  form.fields[0].unit_text = "EUR";
  form.fields[1].example = "0.05";
  form.fields[1].value = "";
  form.target = "i";
  form.example_target.reset();
  reset_form(form);
  EXPECT_EQ(form.fields[0].value, "1000");
  EXPECT_EQ(form.fields[0].unit_text, "USD");
  EXPECT_EQ(form.fields[1].value, "0.05");
  EXPECT_FALSE(form.target);
  form.example_target = "P";
  reset_form(form);
  EXPECT_EQ(form.target, "P");
}

// Enter typed into an input box (which then gives up the keyboard focus)
// asks for one computation; a frame without Enter asks for none.
TEST(FormCard, EnterInAnInputBoxAsksToCompute) {
  test_support::HeadlessGui gui;
  CapabilityPage page;
  page.capability_id = "act_test";
  page.input_form.fields = {field("P", InputType::Number, true, "USD"), field("i", InputType::Number)};
  const Palette& palette = palette_for(false);

  // The first frame passes the box's name to form_card and the next draws without it. The third
  // passes width 1000 and true to gui.frame, which presses Enter, and a fresh FormRequests on the
  // following frame shows the request is not repeated.
  for (const char* box : {"P", "i"}) {
    FormRequests requests;
    gui.frame([&] { form_card(page, palette, std::string(box), requests); });
    EXPECT_FALSE(requests.compute);
    gui.frame([&] { form_card(page, palette, std::nullopt, requests); });
    EXPECT_FALSE(requests.compute) << "focused, no Enter yet";
    gui.frame([&] { form_card(page, palette, std::nullopt, requests); }, 1000.0f, true);
    EXPECT_TRUE(requests.compute) << box;
    EXPECT_FALSE(requests.reset);
    FormRequests later;
    gui.frame([&] { form_card(page, palette, std::nullopt, later); });
    EXPECT_FALSE(later.compute);
  }
}

// With no box ever named, Enter leaves compute unset.
TEST(FormCard, EnterWithoutAFocusedBoxAsksNothingHere) {
  test_support::HeadlessGui gui;
  CapabilityPage page;
  page.input_form.fields = {field("P", InputType::Number)};
  FormRequests requests;
  gui.frame([&] { form_card(page, palette_for(true), std::nullopt, requests); });
  gui.frame([&] { form_card(page, palette_for(true), std::nullopt, requests); }, 1000.0f, true);
  EXPECT_FALSE(requests.compute);
}

// The footer stands beside the buttons while it fits there; in a narrower
// card it goes below them and wraps, never past the card's right edge.
TEST(FormCard, TheFooterStaysInsideTheCard) {
  const struct {
    float width;
    bool beside_buttons;
  } cases[] = {{1000, true}, {600, true}, {360, false}, {200, false}, {120, false}};
  for (const auto& c : cases) {
    test_support::HeadlessGui gui;
    CapabilityPage page;
    page.input_form.fields = {field("P", InputType::Number)};
    FormRequests requests;
    ImRect footer;
    float left = 0, edge = 0;
    gui.frame([&] {
      left = ImGui::GetCursorScreenPos().x;
      form_card(page, palette_for(false), std::nullopt, requests);
      footer = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());  // the last item drawn
      edge = ImGui::GetCurrentWindow()->WorkRect.Max.x;
    }, c.width);
    EXPECT_LE(footer.Max.x, edge) << c.width;
    EXPECT_EQ(footer.Min.x > left + 150.0f, c.beside_buttons) << c.width;
  }
}

}  // namespace
}  // namespace qv::app
