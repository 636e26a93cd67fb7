// Opening capabilities, reading questions and starting computations, with
// the engine's own forms and answers; threads are held back and run by hand.
#include <gtest/gtest.h>

#include "app_actions.hpp"
#include "app_fixture.hpp"
#include "worker_messages.hpp"
#include "workers.hpp"

namespace qv::app {
namespace {

using namespace test_support;

constexpr const char* kModel = "actuarial_science";

// Each test gets an App whose started thread bodies wait in threads until run by hand. apply
// delivers the finished workers' messages to the app, showing figures without textures.
class Actions : public ::testing::Test {
 protected:
  void SetUp() override { app = make_app(threads); }
  void apply() { apply_worker_messages(*app, upload_without_window); }
  // Looks up a field by name on the open capability page's form. It dereferences capability_page,
  // so a capability page must be open. It returns null for an unknown name.
  const qv::desk::FormField* field(const char* name) {
    for (const auto& f : capability_page(*app)->input_form.fields)
      if (f.name == name) return &f;
    return nullptr;
  }

  HeldThreads threads;
  std::unique_ptr<App> app;
};

TEST_F(Actions, SelectCapabilityIgnoresOtherModelsAndUnknownCapabilities) {
  // Near misses of the model id (wrong case, empty, trailing space) and unknown or empty
  // capability ids must all leave the home page, generation 0, and no started thread.
  struct Case {
    const char* model;
    const char* capability;
  } cases[] = {{"actuarial_sciencE", "act_accumulated_value"},
               {"", "act_accumulated_value"},
               {"actuarial_science ", "act_accumulated_value"},
               {kModel, "no_such_capability"},
               {kModel, ""}};
  for (const auto& c : cases) {
    select_capability(*app, c.model, c.capability, true);
    EXPECT_TRUE(std::holds_alternative<HomePage>(app->page)) << c.model << "/" << c.capability;
    EXPECT_EQ(app->generation, 0u);
    EXPECT_TRUE(threads.started.empty());
  }
}

TEST_F(Actions, SelectCapabilityOpensWorkedExampleAndComputesIt) {
  // Set beforehand to show that opening copies the dark look into figures_dark and clears the
  // capability of an earlier reading.
  app->dark = true;
  app->reading_capability = CapabilityRef{kModel, "other"};
  select_capability(*app, kModel, "act_accumulated_value", true);
  CapabilityPage* page = capability_page(*app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->capability_id, "act_accumulated_value");
  EXPECT_FALSE(page->display_name.empty());
  EXPECT_FALSE(page->topic.empty());
  ASSERT_TRUE(page->cap_data);
  EXPECT_EQ(page->display_name, page->cap_data->name);
  EXPECT_TRUE(page->figures_dark);
  EXPECT_TRUE(page->computing);
  EXPECT_FALSE(page->result);
  // Opening with compute set raises generation once and starts exactly one thread, whose answer is
  // still pending.
  EXPECT_EQ(app->generation, 1u);
  EXPECT_FALSE(app->reading_capability);
  EXPECT_EQ(app->current_capability, (CapabilityRef{kModel, "act_accumulated_value"}));
  EXPECT_EQ(app->reveal, app->current_capability);
  EXPECT_TRUE(app->scroll_to_top);

  ASSERT_EQ(threads.started.size(), 1u);
  // Running the held body and then applying its message moves the answer onto the page, clears
  // computing, and shows its figures.
  threads.run(0);
  apply();
  ASSERT_TRUE(page->result);
  EXPECT_EQ(page->result->outcome, Outcome::Solved);
  EXPECT_FALSE(page->computing);
  EXPECT_FALSE(page->shown_figures.empty());
  EXPECT_TRUE(page->figures_dark);
}

TEST_F(Actions, StartComputeOnlyOnCapabilityPageAndLastOfTwoWins) {
  // With the home page open, start_compute does nothing: no generation change and no thread.
  start_compute(*app);
  EXPECT_EQ(app->generation, 0u);
  EXPECT_TRUE(threads.started.empty());

  select_capability(*app, kModel, "act_accumulated_value", false);
  const auto opened = app->generation;
  start_compute(*app);
  capability_page(*app)->input_form.fields[0].value = "2000";
  start_compute(*app);
  // Opening without computing starts no thread, so the two computations are bodies 0 and 1, each
  // with its own generation.
  EXPECT_EQ(app->generation, opened + 2);
  threads.run(1);
  threads.run(0);  // the older answer arrives last
  // Both answers are applied, but the page keeps the one whose request carries the edited value
  // 2000.
  apply();
  const CapabilityPage* page = capability_page(*app);
  ASSERT_TRUE(page->result);
  EXPECT_NE(page->result->request.find("2000"), std::string::npos) << page->result->request;
}

// An answer computed for one capability never lands on another one opened
// meanwhile without a computation of its own.
TEST_F(Actions, AnswerForPreviousCapabilityNeverLandsOnNextPage) {
  select_capability(*app, kModel, "act_accumulated_value", true);
  app->question_text = "Annuity-certain: i = 0.05";  // a reading that leaves n open
  qv::desk::Reading reading;
  reading.hit.capability = "act_annuity_certain";
  reading.hit.model = std::make_shared<const std::string>(kModel);
  reading.inputs = {{"i", "0.05", ""}};
  reading.answered = false;
  reading.needs = {"n"};
  app->reading = reading;
  // The reading leaves n unanswered, so opening it starts no computation of its own and moves
  // focus to the n field.
  open_reading(*app, kModel, "act_annuity_certain");
  const CapabilityPage* page = capability_page(*app);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->capability_id, "act_annuity_certain");
  EXPECT_FALSE(page->computing);
  ASSERT_EQ(threads.started.size(), 1u);
  threads.run(0);  // the accumulated value's answer arrives now
  apply();
  // The answer from the earlier generation is dropped, so the new page keeps no result and no
  // figures.
  EXPECT_FALSE(page->result);
  EXPECT_TRUE(page->shown_figures.empty());
  EXPECT_EQ(app->focus_input, "n");
}

TEST_F(Actions, ThreadThatCannotStartEndsComputingWithMessage) {
  select_capability(*app, kModel, "act_accumulated_value", false);
  // The starter now returns false. The page still shows computing until apply, which delivers an
  // internal error with this fixed message.
  threads.refuse = true;
  start_compute(*app);
  CapabilityPage* page = capability_page(*app);
  EXPECT_TRUE(page->computing);
  apply();
  EXPECT_FALSE(page->computing);
  ASSERT_TRUE(page->result);
  EXPECT_EQ(page->result->outcome, Outcome::InternalError);
  EXPECT_EQ(page->result->message, "This computation stopped unexpectedly. Try other inputs.");
  EXPECT_FALSE(page->result->solved());
}

// The missing-input outcome of the engine reaches the page unchanged, for
// the answer block's missing-input heading.
TEST_F(Actions, MissingInputOutcomeReachesThePage) {
  select_capability(*app, kModel, "act_accumulated_value", false);
  // With every field cleared, the engine answers NeedsInput, and no figures are shown for that
  // outcome.
  for (auto& f : capability_page(*app)->input_form.fields) f.value.clear();
  start_compute(*app);
  threads.run(0);
  apply();
  const CapabilityPage* page = capability_page(*app);
  ASSERT_TRUE(page->result);
  EXPECT_EQ(page->result->outcome, Outcome::NeedsInput);
  EXPECT_TRUE(page->shown_figures.empty());
}

TEST_F(Actions, BlankQuestionChangesNothing) {
  // Empty, ASCII blanks and non-ASCII white space are all treated as a blank question.
  for (const char* blank : {"", " \t ", "\xc2\xa0\xe3\x80\x80\n"}) {
    app->question_text = blank;
    ask_question(*app);
    EXPECT_FALSE(app->reading);
    EXPECT_FALSE(app->not_read);
    EXPECT_TRUE(std::holds_alternative<HomePage>(app->page));
  }
}

TEST_F(Actions, AnsweredQuestionFillsFormAndComputesOnce) {
  // Spaces at both ends are trimmed. The reading picks the capability, fills P and t, and starts
  // one computation.
  app->question_text = "  Accumulated value: P = 1000, i = 0.05, t = 10 ";
  ask_question(*app);
  ASSERT_TRUE(app->reading);
  EXPECT_FALSE(app->not_read);
  const CapabilityPage* page = capability_page(*app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->capability_id, "act_accumulated_value");
  EXPECT_EQ(app->reading_capability, (CapabilityRef{kModel, "act_accumulated_value"}));
  EXPECT_EQ(app->generation, 1u);
  EXPECT_TRUE(page->computing);
  EXPECT_EQ(threads.started.size(), 1u);
  ASSERT_NE(field("P"), nullptr);
  // stod compares the numbers, since the form may store the value in another spelling.
  EXPECT_EQ(std::stod(field("P")->value), 1000.0);
  EXPECT_EQ(std::stod(field("t")->value), 10.0);
  threads.run(0);
  apply();
  ASSERT_TRUE(page->result);
  EXPECT_EQ(page->result->outcome, Outcome::Solved);
}

TEST_F(Actions, QuestionNotReadLeavesNoticeAndPage) {
  select_capability(*app, kModel, "act_accumulated_value", false);
  // A question that cannot be read sets not_read and keeps the page that was open.
  app->question_text = "zzzz qqqq xxxx";
  ask_question(*app);
  EXPECT_FALSE(app->reading);
  ASSERT_TRUE(app->not_read);
  ASSERT_NE(capability_page(*app), nullptr);
}

TEST_F(Actions, GoingHomeForgetsReading) {
  app->question_text = "Accumulated value: P = 1000, i = 0.05, t = 10";
  ask_question(*app);
  const auto generation = app->generation;
  go_home(*app);
  EXPECT_TRUE(std::holds_alternative<HomePage>(app->page));
  EXPECT_FALSE(app->reading);
  // Going home raises generation past the value the question's computation was started with.
  EXPECT_GT(app->generation, generation);
}

// The central area kept the capability page's scroll offset; Home asks for
// its top.
TEST_F(Actions, GoingHomeOpensHomeAtItsTop) {
  select_capability(*app, kModel, "act_accumulated_value", false);
  app->scroll_to_top = false;  // taken by the central area's next frame
  go_home(*app);
  EXPECT_TRUE(app->scroll_to_top);
}

}  // namespace
}  // namespace qv::app
