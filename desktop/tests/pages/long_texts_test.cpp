// Titles and names longer than their block stay inside it: a figure title
// and the name a question was read as wrap, a capability name in the topic
// tree is shortened. What an item
// reaches past the block's right edge shows in how far the window's content
// extends.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <memory>
#include <string>

#include "app/app_fixture.hpp"
#include "headless_gui.hpp"
#include "pages/figures_panel.hpp"
#include "pages/reading_cards.hpp"
#include "pages/side_panel.hpp"

namespace qv::app {
namespace {

// How far right the content of the current window reaches, and where its
// block ends.
struct Reach {
  float content = 0.0f;
  float edge = 0.0f;
};

Reach reach_now() {
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  return {window->DC.CursorMaxPos.x, window->WorkRect.Max.x};
}

TEST(LongTexts, AFigureTitleWrapsInsideItsCard) {
  test_support::HeadlessGui gui;
  CapabilityPage page;
  ShownFigure shown;
  shown.figure.slug = "sweep";
  shown.figure.title = "Total reserve as cumulative loss triangle: origin years in rows, development ages varies";
  page.shown_figures.push_back(std::move(shown));
  Reach reach;
  gui.frame([&] {
    figures_panel(page, palette_for(false));
    reach = reach_now();
  }, 420.0f);
  EXPECT_LE(reach.content, reach.edge);
}

TEST(LongTexts, TheNameAQuestionWasReadAsWrapsInsideItsCard) {
  test_support::HeadlessGui gui;
  qv::desk::Reading reading;
  reading.hit.capability = "act_accumulated_value";
  const ReadingCardPage page{"actuarial_science", "act_accumulated_value",
                             "Accumulated and present value of a single amount", true};
  std::optional<CapabilityRef> open;
  Reach reach;
  gui.frame([&] {
    reading_card(reading, "Accumulated value: P = 1000", page, palette_for(true), open);
    reach = reach_now();
  }, 300.0f);
  EXPECT_LE(reach.content, reach.edge);
}

TEST(LongTexts, ACapabilityNameIsShortenedInsideTheSidePanel) {
  test_support::HeldThreads threads;
  auto app = test_support::make_app(threads);
  // The tree opens the topic of the capability to reveal; its name is far
  // longer than the panel is wide.
  app->reveal = CapabilityRef{"actuarial_science", "act_accumulated_value"};
  test_support::HeadlessGui gui;
  Reach reach;
  gui.frame([&] {
    side_panel_list(*app, palette_for(false), {});
    reach = reach_now();
  }, 250.0f);
  EXPECT_LE(reach.content, reach.edge);
}

}  // namespace
}  // namespace qv::app
