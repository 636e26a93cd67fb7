// The pages acting on the application state: requests carried out after a
// frame, and the search box driven by keys. Worker threads are not started:
// the App's thread starter only counts.
#include <gtest/gtest.h>

#include <memory>

#include "app_actions.hpp"
#include "headless_gui.hpp"
#include "pages/central_area.hpp"
#include "pages/pages.hpp"
#include "search/search_capabilities.hpp"

namespace qv::app {
namespace {

constexpr const char* kModel = "actuarial_science";
constexpr const char* kCapability = "act_accumulated_value";

// Owns an App whose thread starter counts calls in a shared integer instead of running them, so
// tests read how many computations the App asked for. The lambda holds its own copy of the
// shared_ptr, which keeps the counter alive as long as the App.
struct CountingApp {
  std::unique_ptr<App> app;
  std::shared_ptr<int> threads = std::make_shared<int>(0);
  CountingApp() {
    auto [sender, receiver] = WorkerChannel::make();
    app = std::make_unique<App>(std::move(sender), std::move(receiver));
    // The given function is dropped and success is returned, so no computation ever runs or
    // finishes.
    app->start_thread = [threads = threads](std::function<void()>) {
      ++*threads;
      return true;
    };
  }
};

TEST(PageRequests, ResetAndComputeInOneFrameStartOneComputationAfterTheReset) {
  CountingApp c;
  App& app = *c.app;
  select_capability(app, kModel, kCapability, false);
  ASSERT_NE(capability_page(app), nullptr);
  auto& fields = capability_page(app)->input_form.fields;
  ASSERT_FALSE(fields.empty());
  for (auto& f : fields) {
    f.value = "typed";
    f.unit_text = "typed unit";
  }
  // The generation before the requests. Reset and compute in one set must raise it by exactly one
  // and start exactly one thread.
  const std::uint64_t generation = app.generation;
  PageRequests requests;
  requests.form.reset = true;
  requests.form.compute = true;
  // The fields were overwritten above so that the reset shows: each value and unit must be back to
  // the field's example afterwards.
  carry_out_page_requests(app, requests);
  for (const auto& f : capability_page(app)->input_form.fields) {
    EXPECT_EQ(f.value, f.example) << f.name;
    EXPECT_EQ(f.unit_text, f.example_unit) << f.name;
  }
  EXPECT_EQ(app.generation, generation + 1);
  EXPECT_EQ(*c.threads, 1);
  EXPECT_TRUE(capability_page(app)->computing);

  // An empty set of requests leaves both the generation and the thread count as they were.
  PageRequests nothing;
  carry_out_page_requests(app, nothing);
  EXPECT_EQ(app.generation, generation + 1);
  EXPECT_EQ(*c.threads, 1);
}

// A request to open an alternative of the current reading switches the page to it, and the App
// records that capability as the one the reading now stands for.
TEST(PageRequests, AnotherReadingOpensItsCapability) {
  CountingApp c;
  App& app = *c.app;
  qv::desk::Reading reading;
  reading.hit.model = std::make_shared<const std::string>(kModel);
  reading.hit.capability = kCapability;
  qv::desk::SearchHit alt;
  alt.model = reading.hit.model;
  alt.capability = "act_force_of_interest";
  reading.alternatives = {alt};
  app.reading = reading;
  select_capability(app, kModel, kCapability, false);
  PageRequests requests;
  requests.open = CapabilityRef{kModel, "act_force_of_interest"};
  carry_out_page_requests(app, requests);
  ASSERT_NE(capability_page(app), nullptr);
  EXPECT_EQ(capability_page(app)->capability_id, "act_force_of_interest");
  EXPECT_EQ(app.reading_capability, (CapabilityRef{kModel, "act_force_of_interest"}));
}

// The search box in a GUI frame: it takes the focus once, arrows move the
// highlighted hit, Enter opens it and computes its worked example.
TEST(SearchBox, KeysChooseAndEnterOpensTheHighlightedHit) {
  test_support::HeadlessGui gui;
  CountingApp c;
  App& app = *c.app;
  const Palette& palette = palette_for(false);
  auto draw = [&] { search_box(app, palette); };
  app.search_text = "annuity";
  // The hits are computed here only to learn which capability the second hit is, for the check
  // after Enter.
  const auto hits = qv::desk::search_capabilities(app.search_text, 60);
  ASSERT_GE(hits.size(), 3u);

  // The first frame takes the focus request and clears it.
  app.focus_search = true;
  gui.frame(draw, 330.0f);
  EXPECT_FALSE(app.focus_search);
  // A key counts only when it was up in the frame before, so every arrow frame follows a plain
  // frame. Down, down, up leaves the highlight at 1.
  gui.frame(draw, 330.0f);
  gui.frame_with_keys(draw, 330.0f, {test_support::kDownKey});
  gui.frame(draw, 330.0f);
  gui.frame_with_keys(draw, 330.0f, {test_support::kDownKey});
  gui.frame(draw, 330.0f);
  gui.frame_with_keys(draw, 330.0f, {test_support::kUpKey});
  EXPECT_EQ(app.selected_hit, 1u);
  // Moving the highlight opens nothing and starts no computation.
  EXPECT_EQ(*c.threads, 0);

  // Another plain frame first, so that Enter is a fresh press. It opens the highlighted hit and
  // starts its one computation.
  gui.frame(draw, 330.0f);
  gui.frame_with_keys(draw, 330.0f, {test_support::kEnterKey});
  ASSERT_NE(capability_page(app), nullptr);
  EXPECT_EQ(capability_page(app)->capability_id, hits[1].capability);
  EXPECT_EQ(*c.threads, 1);
}

// A highlight of 2 lasts through frames without typing. Typed characters change the text and send
// the highlight back to 0.
TEST(SearchBox, EscapeEmptiesTheTextAndTypingResetsTheHighlight) {
  test_support::HeadlessGui gui;
  CountingApp c;
  App& app = *c.app;
  auto draw = [&] { search_box(app, palette_for(true)); };
  app.selected_hit = 2;
  app.focus_search = true;
  gui.frame(draw, 330.0f);
  gui.frame(draw, 330.0f);
  EXPECT_EQ(app.selected_hit, 2u);
  // Characters queued on the IO are consumed by the text box in the next frame.
  for (char ch : std::string("reserve")) ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(ch));
  gui.frame(draw, 330.0f);
  EXPECT_EQ(app.search_text, "reserve");
  EXPECT_EQ(app.selected_hit, 0u);
  // Escape empties the text. No hit was opened, so no thread was started.
  gui.frame_with_keys(draw, 330.0f, {test_support::kEscapeKey});
  EXPECT_EQ(app.search_text, "");
  EXPECT_EQ(*c.threads, 0);
}

// Opening a capability asks the tree to reveal it; the tree's next drawing
// takes the request, once.
TEST(SidePanel, TheTreeTakesTheRevealRequestOnce) {
  // select_capability sets the reveal request. One frame of the search box clears it.
  test_support::HeadlessGui gui;
  CountingApp c;
  App& app = *c.app;
  select_capability(app, kModel, kCapability, false);
  ASSERT_TRUE(app.reveal);
  gui.frame([&] { search_box(app, palette_for(false)); }, 330.0f);
  EXPECT_FALSE(app.reveal);
}

// A whole capability page with an answer that is not solved and a figure
// that could not be drawn is laid out without trouble, frame after frame.
TEST(CentralArea, DrawsACapabilityPageWithAFailedFigure) {
  // The page holds a NeedsInput result and a figure with no image. Drawing must lay both out and
  // keep the figure listed.
  test_support::HeadlessGui gui;
  CountingApp c;
  App& app = *c.app;
  select_capability(app, kModel, kCapability, false);
  CapabilityPage& page = *capability_page(app);
  qv::desk::ComputeResult result;
  result.outcome = Outcome::NeedsInput;
  result.message = "Give the rate.";
  page.result = result;
  ShownFigure failed;
  failed.figure.slug = "curve";
  failed.figure.title = "Curve";
  failed.figure.caption = "A caption";
  page.shown_figures.push_back(std::move(failed));
  app.scroll_to_top = true;
  // The three frames alternate dark and light palettes. Together they clear the scroll request,
  // and none of them starts a computation.
  for (int i = 0; i < 3; ++i) gui.frame([&] { central_scroll_area(app, palette_for(i % 2 == 0)); });
  EXPECT_FALSE(app.scroll_to_top);
  EXPECT_EQ(*c.threads, 0);
  ASSERT_NE(capability_page(app), nullptr);
  EXPECT_EQ(capability_page(app)->shown_figures.size(), 1u);
}

}  // namespace
}  // namespace qv::app
