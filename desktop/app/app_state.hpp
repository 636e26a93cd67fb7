#pragma once
// The application state of the window: the open page, the worker channel,
// the texts of the two boxes, the last reading and the one-shot requests
// between the parts of the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "compute/compute_result.hpp"
#include "compute/figure_image.hpp"
#include "data/input_form.hpp"
#include "data/manifest.hpp"
#include "model/model_entry.hpp"
#include "pages/shown_figure.hpp"
#include "palette.hpp"
#include "search/read_question.hpp"
#include "threads/worker_thread.hpp"
#include "worker_channel.hpp"

namespace qv::app {

// A model id and a capability id.
struct CapabilityRef {
  std::string model;
  std::string capability;
  friend bool operator==(const CapabilityRef&, const CapabilityRef&) = default;
};

struct CapabilityPage {
  std::string capability_id;
  std::string display_name;  // the manifest's name, else the id with "_" as blanks
  std::string topic;         // the catalogue topic listing it; empty when none
  qv::desk::CapabilityForm input_form;
  std::vector<ShownFigure> shown_figures;          // empty until figures arrive
  std::optional<qv::desk::ComputeResult> result;  // the last finished computation
  std::optional<std::string> result_request;       // the request text `result` answered
  const act::ModelEntry* model_entry = nullptr;    // never null on an open page
  std::optional<qv::desk::CapData> cap_data;
  bool figures_dark = false;  // the theme the shown figures were drawn for
  bool computing = false;     // a computation of the current generation runs
  // Counts the answers whose figures were shown, so that a redraw of an
  // earlier answer's figures never lands on a later answer.
  std::uint64_t figures_serial = 0;
  std::optional<bool> redraw_for;  // the theme of the redraw under way, if any
};

struct HomePage {};
struct ModelPage {
  std::string model_id;
};
// Home, Model or Capability, in this order.
using Page = std::variant<HomePage, ModelPage, std::unique_ptr<CapabilityPage>>;

// What a worker thread sends to the window thread: one message per run.
struct ComputedMessage {
  qv::desk::ComputeResult result;
  std::vector<qv::desk::FigureImage> figures;  // empty unless solved
  std::uint64_t generation = 0;
  bool dark = false;  // the theme the figures were drawn for
};
struct FiguresRedrawnMessage {
  std::vector<qv::desk::FigureImage> figures;
  std::uint64_t generation = 0;
  bool dark = false;
  std::uint64_t serial = 0;  // the page's figures_serial when the redraw started
};
using WorkerMessage = std::variant<ComputedMessage, FiguresRedrawnMessage>;
using WorkerChannel = Channel<WorkerMessage>;

// Wakes the window thread so that it takes a message in its next frame. Safe
// to call from any thread.
using RepaintRequest = std::function<void()>;

// Starts a body on a new detached worker thread with a 64 MiB stack; false
// when the thread could not start.
using ThreadStarter = std::function<bool(std::function<void()>)>;

// Everything a computation needs, copied out of the page and moved into the
// worker thread, so that the worker never touches the App.
struct FormRequest {
  WorkerChannel::Sender sender;
  qv::desk::CapabilityForm form;
  const act::ModelEntry* model_entry = nullptr;
  RepaintRequest repaint;
  std::uint64_t generation = 0;
  bool dark = false;
};

// Everything a figure redraw after a theme switch needs.
struct RedrawJob {
  WorkerChannel::Sender sender;
  std::vector<qv::desk::FigureImage> figures;  // images shared by reference count
  RepaintRequest repaint;
  std::uint64_t generation = 0;
  bool dark = false;  // the new theme
  std::uint64_t serial = 0;
};

struct App {
  App(WorkerChannel::Sender s, WorkerChannel::Receiver r)
      : sender(std::move(s)), receiver(std::move(r)), start_thread(qv::desk::start_worker_thread) {}

  Page page = HomePage{};
  WorkerChannel::Sender sender;
  WorkerChannel::Receiver receiver;
  std::string search_text;
  std::string question_text;
  std::optional<qv::desk::Reading> reading;
  std::optional<qv::desk::NotRead> not_read;
  std::optional<std::string> focus_input;          // one-shot: the input whose box takes the focus
  std::optional<CapabilityRef> reading_capability;  // the page the current reading filled
  std::optional<CapabilityRef> current_capability;  // the capability last opened
  std::optional<CapabilityRef> reveal;              // one-shot: the topic tree opens and scrolls to it
  std::size_t selected_hit = 0;
  std::uint64_t generation = 0;
  bool dark = false;
  bool focus_search = false;   // one-shot
  bool show_about = false;
  bool scroll_to_top = false;  // one-shot
  // One-shot: the toolkit's style follows `dark` at the end of the frame, where
  // no panel holds a pushed colour that its pop would bring back.
  bool restyle = false;
  RepaintRequest repaint = [] {};
  ThreadStarter start_thread;  // start_worker_thread unless a test replaces it
};

// The open capability page, or null on the home and model pages.
inline CapabilityPage* capability_page(App& app) {
  auto* page = std::get_if<std::unique_ptr<CapabilityPage>>(&app.page);
  return page ? page->get() : nullptr;
}
inline const CapabilityPage* capability_page(const App& app) {
  auto* page = std::get_if<std::unique_ptr<CapabilityPage>>(&app.page);
  return page ? page->get() : nullptr;
}

}  // namespace qv::app
