// The worker bodies: what one run sends, including when its calls fail.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app_fixture.hpp"
#include "workers.hpp"

namespace qv::app {
namespace {

using namespace test_support;

// Each test builds its own Sent, so the queue and the repaint count start empty; the app is made
// from the held threads, so no worker thread runs on its own.
struct Sent {
  std::unique_ptr<App> app;
  HeldThreads threads;
  int repaints = 0;
  Sent() { app = make_app(threads); }
  FormRequest request(bool dark = true) {
    // The generation 7 and the theme flag are what the tests expect back on the message the worker
    // sends, and the repaint callback only counts its calls.
    return FormRequest{app->sender, {}, &act::actuarial_science_entry(), [this] { ++repaints; }, 7, dark};
  }
  // Returns one queued message without waiting, or nothing; a second take that comes back empty
  // shows that a run sent exactly one message.
  std::optional<WorkerMessage> take() { return app->receiver.try_receive(); }
};

// Wraps two argument-free lambdas into the compute and figures slots, ignoring the entry, form,
// text and theme those slots receive; when figure_calls is given it counts how often figures were
// asked for.
ComputeCalls calls_with(std::function<qv::desk::ComputeResult()> compute,
                        std::function<std::vector<qv::desk::FigureImage>()> figures, int* figure_calls = nullptr) {
  ComputeCalls calls;
  calls.compute = [compute](const act::ModelEntry&, const qv::desk::CapabilityForm&) { return compute(); };
  calls.figures = [figures, figure_calls](const act::ModelEntry&, std::string_view, bool) {
    if (figure_calls) ++*figure_calls;
    return figures();
  };
  return calls;
}

TEST(ComputeWorker, FailuresBecomeAnswers) {
  struct Case {
    const char* what;
    bool compute_throws;
    bool figures_throw;
    Outcome outcome;
  } cases[] = {
      {"the computation fails", true, false, Outcome::InternalError},
      // The answer was computed: drawing the figures must not lose it.
      {"the figures fail", false, true, Outcome::Solved},
      {"nothing fails", false, false, Outcome::Solved},
  };
  for (const auto& c : cases) {
    Sent s;
    auto calls = calls_with(
        [&] {
          if (c.compute_throws) throw std::runtime_error("boom");
          return solved("1628.89");
        },
        [&]() -> std::vector<qv::desk::FigureImage> {
          // A figures failure that is not a runtime_error still leaves the computed answer, with
          // an empty figure list.
          if (c.figures_throw) throw std::bad_alloc();
          return {figure("f")};
        });
    compute_worker(s.request(), calls);
    auto message = s.take();
    ASSERT_TRUE(message) << c.what;
    auto& computed = std::get<ComputedMessage>(*message);
    EXPECT_EQ(computed.result.outcome, c.outcome) << c.what;
    EXPECT_EQ(computed.generation, 7u);
    EXPECT_TRUE(computed.dark);
    // The figure list is empty exactly when either call threw, so only the "nothing fails" case
    // carries its one figure.
    EXPECT_EQ(computed.figures.empty(), c.compute_throws || c.figures_throw) << c.what;
    // A throwing computation becomes an InternalError answer with a fixed message and no rows or
    // request text, rather than an escaped exception.
    if (c.compute_throws) {
      EXPECT_EQ(computed.result.message, "This computation stopped unexpectedly. Try other inputs.");
      EXPECT_TRUE(computed.result.rows.empty());
      EXPECT_TRUE(computed.result.request.empty());
    } else {
      EXPECT_EQ(computed.result.rows.at(0).text, "1628.89") << c.what;
    }
    // Every run asks for one repaint, whichever call failed.
    EXPECT_EQ(s.repaints, 1) << c.what;
    EXPECT_FALSE(s.take());
  }
}

// An answer that is not solved, here InvalidInput, never reaches the figures call: figure_calls
// stays 0.
TEST(ComputeWorker, UnsolvedAnswerDrawsNoFigures) {
  Sent s;
  int figure_calls = 0;
  auto calls = calls_with(
      [] {
        qv::desk::ComputeResult r;
        r.outcome = Outcome::InvalidInput;
        return r;
      },
      [] { return std::vector<qv::desk::FigureImage>{figure("f")}; }, &figure_calls);
  compute_worker(s.request(), calls);
  auto message = s.take();
  ASSERT_TRUE(message);
  EXPECT_TRUE(std::get<ComputedMessage>(*message).figures.empty());
  EXPECT_EQ(figure_calls, 0);
}

TEST(ComputeWorker, SendAfterWindowClosedIsDroppedQuietly) {
  Sent s;
  auto request = s.request();
  // Destroying the app takes the receiver with it; the worker must still finish without throwing
  // and still ask for its repaint.
  s.app.reset();  // the receiver is gone
  compute_worker(std::move(request), calls_with([] { return solved("1"); }, [] {
                   return std::vector<qv::desk::FigureImage>{};
                 }));
  EXPECT_EQ(s.repaints, 1);
}

TEST(FigureRerenderWorker, RedrawsEachFigureAndDropsFailedImages) {
  Sent s;
  ComputeCalls calls;
  std::vector<bool> themes;
  // Records the theme of every render call, and gives no image for the "bad" svg, so one good and
  // one failed figure come back side by side.
  calls.render = [&](std::string_view svg, bool dark) -> std::optional<qv::desk::RasterImage> {
    themes.push_back(dark);
    if (svg == "bad") return std::nullopt;
    qv::desk::RasterImage image;
    image.width = 3;
    return image;
  };
  auto good = figure("good");
  auto bad = figure("bad");
  bad.svg = "bad";
  // The job's 4, false and 9 come back unchanged as the message's generation, theme and serial;
  // the failed figure stays in the list with no image.
  figure_rerender_worker(RedrawJob{s.app->sender, {good, bad}, [&] { ++s.repaints; }, 4, false, 9}, calls);
  auto message = s.take();
  ASSERT_TRUE(message);
  auto& redrawn = std::get<FiguresRedrawnMessage>(*message);
  EXPECT_EQ(redrawn.generation, 4u);
  EXPECT_EQ(redrawn.serial, 9u);
  EXPECT_FALSE(redrawn.dark);
  ASSERT_EQ(redrawn.figures.size(), 2u);
  ASSERT_TRUE(redrawn.figures[0].image);
  EXPECT_EQ(redrawn.figures[0].image->width, 3u);
  EXPECT_FALSE(redrawn.figures[1].image);
  EXPECT_EQ(themes, (std::vector<bool>{false, false}));
  EXPECT_EQ(s.repaints, 1);
}

// Unlike the compute worker, a throwing renderer makes the redraw worker send nothing and ask for
// no repaint.
TEST(FigureRerenderWorker, FailureEndsWithoutMessage) {
  Sent s;
  ComputeCalls calls;
  calls.render = [](std::string_view, bool) -> std::optional<qv::desk::RasterImage> {
    throw std::runtime_error("renderer");
  };
  figure_rerender_worker(RedrawJob{s.app->sender, {figure("f")}, [&] { ++s.repaints; }, 1, true, 1}, calls);
  EXPECT_FALSE(s.take());
  EXPECT_EQ(s.repaints, 0);
}

}  // namespace
}  // namespace qv::app
