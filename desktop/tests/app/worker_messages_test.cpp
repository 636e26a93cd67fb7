// Which worker messages reach the open page, and what they leave there.
#include <gtest/gtest.h>

#include "app_actions.hpp"
#include "app_fixture.hpp"
#include "worker_messages.hpp"

namespace qv::app {
namespace {

using namespace test_support;

class WorkerMessages : public ::testing::Test {
 protected:
  void SetUp() override { app = make_app(threads); }
  CapabilityPage& open_page(bool figures_dark = false) {
    auto page = std::make_unique<CapabilityPage>();
    page->capability_id = "act_accumulated_value";
    page->model_entry = &act::actuarial_science_entry();
    page->figures_dark = figures_dark;
    CapabilityPage& ref = *page;
    app->page = std::move(page);
    return ref;
  }
  void send(qv::desk::ComputeResult r, std::vector<qv::desk::FigureImage> figs, std::uint64_t gen, bool dark) {
    app->sender.send(ComputedMessage{std::move(r), std::move(figs), gen, dark});
  }
  void apply() { apply_worker_messages(*app, upload_without_window); }

  HeldThreads threads;
  std::unique_ptr<App> app;
};

TEST_F(WorkerMessages, AnswerArrivingOnAnotherPageIsDropped) {
  for (bool home : {true, false}) {
    if (home)
      app->page = HomePage{};
    else
      app->page = ModelPage{"actuarial_science"};
    app->generation = 1;
    send(solved("1"), {figure("f")}, 1, false);
    apply();
    CapabilityPage& page = open_page();
    apply();  // the message is gone, not waiting for a capability page
    EXPECT_FALSE(page.result);
    EXPECT_TRUE(page.shown_figures.empty());
  }
}

TEST_F(WorkerMessages, OnlyTheCurrentGenerationIsShown) {
  // The first computation's answer is stale whether it comes first or last.
  for (bool stale_first : {true, false}) {
    CapabilityPage& page = open_page();
    page.computing = true;
    app->generation = 2;
    if (stale_first) send(solved("first"), {}, 1, false);
    apply();
    EXPECT_TRUE(page.computing);
    EXPECT_FALSE(page.result);
    send(solved("second"), {figure("s")}, 2, false);
    if (!stale_first) send(solved("first"), {}, 1, false);
    apply();
    EXPECT_FALSE(page.computing);
    ASSERT_TRUE(page.result);
    EXPECT_EQ(page.result->rows[0].text, "second");
    EXPECT_EQ(page.result_request, "request for second");
    EXPECT_EQ(page.shown_figures.size(), 1u);
  }
}

TEST_F(WorkerMessages, LaterAnswerInOneFrameReplacesEarlierAndEmptyFiguresClear) {
  CapabilityPage& page = open_page();
  app->generation = 3;
  send(solved("a"), {figure("f1"), figure("f2")}, 3, true);
  send(solved("b"), {}, 3, false);
  apply();
  EXPECT_EQ(page.result->rows[0].text, "b");
  EXPECT_TRUE(page.shown_figures.empty());
  EXPECT_FALSE(page.figures_dark);
}

TEST_F(WorkerMessages, RedrawAppliesOnlyForCurrentGenerationAndFigures) {
  CapabilityPage& page = open_page(true);
  app->generation = 1;
  send(solved("a"), {figure("f")}, 1, true);
  apply();
  app->dark = false;
  start_figure_redraw(*app);
  ASSERT_EQ(threads.started.size(), 1u);
  EXPECT_EQ(page.redraw_for, false);
  // A second switch to the same theme before the redraw arrives starts none.
  start_figure_redraw(*app);
  EXPECT_EQ(threads.started.size(), 1u);

  // Stale generation: a computation was started after the switch.
  app->sender.send(FiguresRedrawnMessage{{figure("f")}, 0, false, page.figures_serial});
  apply();
  EXPECT_TRUE(page.figures_dark);
  app->sender.send(FiguresRedrawnMessage{{figure("f")}, 1, false, page.figures_serial});
  apply();
  EXPECT_FALSE(page.figures_dark);
  EXPECT_FALSE(page.redraw_for);
}

// A theme switch while a computation runs: the redraw of the previous
// answer's figures must not replace the new answer's, and the new answer,
// drawn for the theme left behind, is drawn again for the current one.
TEST_F(WorkerMessages, ThemeSwitchDuringComputationNeverShowsPreviousFigures) {
  CapabilityPage& page = open_page(true);
  app->dark = true;
  app->generation = 1;
  send(solved("old"), {figure("old")}, 1, true);
  apply();
  page.computing = true;
  app->generation = 2;  // a new computation, drawn for dark
  app->dark = false;    // the user switches to light meanwhile
  start_figure_redraw(*app);
  ASSERT_EQ(threads.started.size(), 1u);
  const std::uint64_t old_serial = page.figures_serial;

  send(solved("new"), {figure("new")}, 2, true);
  apply();
  ASSERT_EQ(page.shown_figures.size(), 1u);
  EXPECT_EQ(page.shown_figures[0].figure.slug, "new");
  // The new answer's dark figures are being drawn again for light.
  ASSERT_EQ(threads.started.size(), 2u);
  EXPECT_EQ(page.redraw_for, false);

  // The old redraw arrives late, with the current generation: ignored.
  app->sender.send(FiguresRedrawnMessage{{figure("old")}, 2, false, old_serial});
  apply();
  EXPECT_EQ(page.shown_figures[0].figure.slug, "new");
  EXPECT_TRUE(page.figures_dark);

  app->sender.send(FiguresRedrawnMessage{{figure("new")}, 2, false, page.figures_serial});
  apply();
  EXPECT_EQ(page.shown_figures[0].figure.slug, "new");
  EXPECT_FALSE(page.figures_dark);
  EXPECT_EQ(threads.started.size(), 2u);
}

TEST_F(WorkerMessages, RedrawForThemeLeftAgainIsDroppedAndRedrawnOnce) {
  CapabilityPage& page = open_page(true);
  app->dark = true;
  app->generation = 1;
  send(solved("a"), {figure("f")}, 1, true);
  apply();
  app->dark = false;
  start_figure_redraw(*app);  // to light
  app->dark = true;           // and back before it arrives: none needed
  start_figure_redraw(*app);
  EXPECT_EQ(threads.started.size(), 1u);
  app->sender.send(FiguresRedrawnMessage{{figure("f")}, 1, false, page.figures_serial});
  apply();
  EXPECT_TRUE(page.figures_dark);  // still the dark figures, which match
  EXPECT_EQ(threads.started.size(), 1u);
}

}  // namespace
}  // namespace qv::app
