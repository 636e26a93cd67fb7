/*
 * Turns the window's actions into page changes and worker computations: a question becomes a
 * Reading whose capability page is opened, filled and then computed, or left with the focus on a
 * missing input. Every path here that opens or replaces a page ends by raising `app.generation`,
 * directly or through start_compute, so a message carrying an older generation can be told apart.
 * open_page only builds the new CapabilityPage from the form, the manifest and the catalogue
 * index. Computations and figure redraws copy what they need into a FormRequest or RedrawJob, run
 * on a thread from `app.start_thread` and answer through `app.sender`.
 */
#include "app_actions.hpp"

#include <algorithm>
#include <utility>

#include "data/catalogue_index.hpp"
#include "text_trim.hpp"
#include "workers.hpp"

namespace qv::app {
namespace {

// The manifest's name when there is one, else the id with each "_" as a blank, so "a_b" shows as
// "a b".
std::string display_name_of(std::string_view capability, const qv::desk::CapData* data) {
  if (data != nullptr) return data->name;
  std::string name(capability);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

// Empty when the index lacks the model or no topic lists the capability.
std::string topic_of(std::string_view model, std::string_view capability) {
  const auto* entry = qv::desk::find_index_model(qv::desk::load_index(), model);
  if (entry == nullptr) return {};
  const auto where = qv::desk::find_index_capability(*entry, capability);
  return where.topic != nullptr ? where.topic->name : std::string();
}

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

// Places the reading's values on the form (the target field keeps its texts).
void fill_from_reading(qv::desk::CapabilityForm& form, const qv::desk::Reading& reading) {
  const auto& target = form.target;
  for (auto& field : form.fields) {
    // The target is skipped so that its box keeps its texts.
    if (target && field.name == *target) continue;
    auto input = std::find_if(reading.inputs.begin(), reading.inputs.end(),
                              [&](const auto& in) { return in.name == field.name; });
    // A field the reading does not name is emptied, so no earlier value stays on the form.
    if (input == reading.inputs.end()) {
      field.value.clear();
      continue;
    }
    field.value = input->value;
    // Fields whose unit is empty or "1" keep their own unit text.
    if (field.unit != "" && field.unit != "1") field.unit_text = input->unit;
  }
}

// Counts the non-target fields the reading names, whatever their values; zero means the reading
// shares no input with this form.
std::size_t count_named(const qv::desk::CapabilityForm& form, const qv::desk::Reading& reading) {
  std::size_t matched = 0;
  for (const auto& field : form.fields) {
    if (form.target && field.name == *form.target) continue;
    if (std::any_of(reading.inputs.begin(), reading.inputs.end(),
                    [&](const auto& in) { return in.name == field.name; }))
      ++matched;
  }
  return matched;
}

// The first required non-target input still empty, if any.
std::optional<std::string> first_missing(const qv::desk::CapabilityForm& form) {
  for (const auto& field : form.fields) {
    if (form.target && field.name == *form.target) continue;
    // Blank is judged after trimming, so a value of only spaces counts as missing.
    if (field.required && is_blank(field.value)) return field.name;
  }
  return std::nullopt;
}

bool open_page(App& app, std::string_view model, std::string_view capability);

}  // namespace

void ask_question(App& app) {
  const std::string question(trim_white_space(app.question_text));
  if (question.empty()) return;
  auto read = qv::desk::read_question(question);
  if (auto* reading = std::get_if<qv::desk::Reading>(&read)) {
    app.not_read.reset();
    app.reading = std::move(*reading);
    // An absent model becomes the empty string, which open_page rejects, so no page opens.
    const std::string model = app.reading->hit.model ? *app.reading->hit.model : std::string();
    const std::string capability = app.reading->hit.capability;
    open_reading(app, model, capability);
    return;
  }
  app.reading.reset();
  app.not_read = std::move(std::get<qv::desk::NotRead>(read));
}

void open_reading(App& app, std::string_view model, std::string_view capability) {
  if (!app.reading) {
    select_capability(app, model, capability, true);
    return;
  }
  const qv::desk::Reading reading = *app.reading;
  // True when the page opened is the reading's own hit rather than one of its alternatives.
  const bool same = reading.hit.model && *reading.hit.model == model && reading.hit.capability == capability;
  if (!open_page(app, model, capability)) return;
  // Set only after open_page, which clears `reading_capability`.
  app.reading_capability = CapabilityRef{std::string(model), std::string(capability)};
  CapabilityPage* page = capability_page(app);
  auto& form = page->input_form;
  // The reading's target is taken only when the form lets the target be chosen and has a field of
  // that name.
  if (form.choose_target && reading.target &&
      std::any_of(form.fields.begin(), form.fields.end(), [&](const auto& f) { return f.name == *reading.target; }))
    form.target = reading.target;
  if (!same && count_named(form, reading) == 0) {
    start_compute(app);  // an alternative that shares no input: its worked example
    return;
  }
  fill_from_reading(form, reading);
  const auto missing = first_missing(form);
  // The hit page computes when the reading was answered; an alternative computes when no required
  // input is left blank.
  if ((same && reading.answered) || (!same && !missing)) {
    start_compute(app);
    return;
  }
  ++app.generation;  // the page changed without a computation
  // On the hit page the focus goes to the reading's first needed input, else to the first missing
  // one, which may be none.
  if (same && !reading.needs.empty())
    app.focus_input = reading.needs.front();
  else
    app.focus_input = missing;
}

// Opens the page without moving the generation on; false when nothing was
// opened. Every caller moves the generation on afterwards, by starting a
// computation or by itself, so that a computation still running for the page
// just left cannot answer on this one.
namespace {
bool open_page(App& app, std::string_view model, std::string_view capability) {
  // Any other model is refused with the App untouched, as is a capability without a form.
  if (model != kModelId) return false;
  auto form = qv::desk::build_form(capability);
  if (!form) return false;
  const auto& manifest = qv::desk::load_manifest(0);
  const auto* data = qv::desk::find_cap(manifest, capability);

  auto page = std::make_unique<CapabilityPage>();
  page->capability_id = std::string(capability);
  page->display_name = display_name_of(capability, data);
  page->topic = topic_of(model, capability);
  page->input_form = std::move(*form);
  page->model_entry = &act::actuarial_science_entry();
  // `cap_data` stays empty when the manifest has no entry for the capability.
  if (data != nullptr) page->cap_data = *data;
  page->figures_dark = app.dark;
  app.page = std::move(page);
  app.current_capability = CapabilityRef{std::string(model), std::string(capability)};
  app.reveal = app.current_capability;
  // Cleared because the new page is not yet filled from a reading; open_reading sets it again
  // afterwards.
  app.reading_capability.reset();
  app.scroll_to_top = true;
  return true;
}
}  // namespace

void select_capability(App& app, std::string_view model, std::string_view capability, bool compute_now) {
  if (!open_page(app, model, capability)) return;
  if (compute_now)
    start_compute(app);
  else
    ++app.generation;
}

void start_compute(App& app) {
  CapabilityPage* page = capability_page(app);
  if (page == nullptr) return;
  // Raised before the request is copied, so the worker's answer carries the new generation and
  // answers of earlier runs carry smaller ones.
  ++app.generation;
  page->computing = true;
  FormRequest request{app.sender, page->input_form, page->model_entry, app.repaint, app.generation, app.dark};
  if (app.start_thread([request]() mutable { compute_worker(std::move(request)); })) return;
  // Without a thread no answer would ever come and the page would spin on;
  // answer as a computation that stopped, through the usual message path.
  app.sender.send(ComputedMessage{stopped_unexpectedly_result(), {}, app.generation, app.dark});
  // Wakes the window so that it takes the message in its next frame.
  app.repaint();
}

void start_figure_redraw(App& app) {
  CapabilityPage* page = capability_page(app);
  // Nothing to do off a capability page, without figures, or when the figures already match the
  // theme.
  if (page == nullptr || page->shown_figures.empty() || page->figures_dark == app.dark) return;
  if (page->redraw_for == app.dark) return;  // already under way
  RedrawJob job{app.sender, {}, app.repaint, app.generation, app.dark, page->figures_serial};
  job.figures.reserve(page->shown_figures.size());
  for (const auto& shown : page->shown_figures) job.figures.push_back(shown.figure);
  // `redraw_for` changes only when the thread started, so a later call can try again.
  if (app.start_thread([job]() mutable { figure_rerender_worker(std::move(job)); })) page->redraw_for = app.dark;
}

void switch_theme(App& app) {
  app.dark = !app.dark;
  app.restyle = true;
  start_figure_redraw(app);
}

void go_home(App& app) {
  // Replacing the variant destroys any open capability page.
  app.page = HomePage{};
  ++app.generation;
  app.reading.reset();
  app.scroll_to_top = true;  // Home opens at its top, not where the last page was scrolled
}

// Unlike go_home, the reading and the scroll position are kept.
void show_model_overview(App& app, std::string_view model) {
  app.page = ModelPage{std::string(model)};
  ++app.generation;
}

}  // namespace qv::app
