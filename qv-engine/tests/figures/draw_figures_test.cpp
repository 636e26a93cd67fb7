// The figure builder end to end on a small model: which kinds draw, in what
// order, from a cached answer or a fresh solve, and that every document is
// well-formed whatever the request holds.
#include <gtest/gtest.h>

#include "figure_test_pack.hpp"
#include "figures/draw_figures.hpp"
#include "lib/engine_compute.hpp"
#include "lib/engine_figures.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;

// Each test gets its own figure pack and manual clock. draw passes the clock's hooks, so sampling
// time comes from this clock rather than from the machine.
class DrawFigures : public ::testing::Test {
 protected:
  Pack pack = figure_test::figure_pack();
  figure_test::ManualClock clock;

  // Runs the figure builder with an optional budget and cached answer, leaving the other optional
  // arguments empty. Every returned SVG is checked with xml_problem, which must report nothing, so
  // each test here also checks that the output is well-formed.
  std::vector<Figure> draw(const std::string& key, const std::vector<NamedInput>& inputs,
                           std::optional<std::uint64_t> budget = std::nullopt,
                           const std::optional<CachedAnswer>& cached = std::nullopt) {
    std::vector<Figure> figures = draw_figures(pack, key, inputs, std::nullopt, budget, std::nullopt, cached, clock.hooks());
    for (const Figure& f : figures) EXPECT_EQ(figure_test::xml_problem(f.svg), "") << f.slug;
    return figures;
  }
  // A complete input set for f_growth. Tests copy it and replace single entries by index (0 is P,
  // 3 is mode).
  std::vector<NamedInput> growth() {
    return {text_input("P", "1000"), text_input("i", "0.05"), text_input("t", "10"), text_input("mode", "Annual"),
            text_input("bonus", "false")};
  }
};

std::vector<std::string> titles(const std::vector<Figure>& figures) {
  std::vector<std::string> out;
  for (const Figure& f : figures) out.push_back(f.title);
  return out;
}

// f_growth first draws a live line plot whose slug comes from the key, then a figure over each
// choice of mode. That figure's caption gives each choice's value and echoes the inputs in request
// order. No more than four figures come back.
TEST_F(DrawFigures, LinePlotsAndTheChoiceFigure) {
  const std::vector<Figure> figures = draw("f_growth", growth());
  ASSERT_GE(figures.size(), 2u);
  EXPECT_EQ(figures[0].slug, "f-growth-live-1");
  EXPECT_NE(figures[0].title.find(" as "), std::string::npos) << figures[0].title;
  EXPECT_EQ(figures[1].title, "Accumulated value for each choice of compounding");
  EXPECT_EQ(figures[1].caption,
            "Accumulated value for every choice of mode, every other input as you entered it (highlighted: your "
            "choice). annual: 1629; none: 1500; double: 3258. Your inputs: P = 1000, i = 0.05, t = 10, mode = Annual, "
            "bonus = false.");
  EXPECT_LE(figures.size(), 4u);
}

TEST_F(DrawFigures, ACachedAnswerIsReusedWithoutSolving) {
  Answer cached;
  cached.outcome = Outcome::Solved;
  cached.values = {{"AV", JsonValue::number(1234.0), ""}, {"PV", JsonValue::number(1.0), ""},
                   {"verdict", JsonValue::string("small"), ""}};
  // The cached answer is solved and carries values for AV, PV and verdict. The first figure's SVG
  // must show the cached AV = 1234 and PV = 1, so the drawing starts from these values.
  const std::vector<Figure> figures = draw("f_growth", growth(), 400, CachedAnswer{cached, 150});
  ASSERT_FALSE(figures.empty());
  EXPECT_NE(figures[0].svg.find("AV = 1234;  PV = 1"), std::string::npos);
}

// No figures come back for a procedure that refuses, for a request missing required inputs (only P
// given), or for an unknown key.
TEST_F(DrawFigures, NoFiguresWithoutASolvedAnswer) {
  EXPECT_TRUE(draw("f_refuse", {text_input("x", "1")}).empty());
  EXPECT_TRUE(draw("f_growth", {text_input("P", "1000")}).empty());
  EXPECT_TRUE(draw("no_such_key", {}).empty());
}

// A matrix output gets a table figure titled with its 3 x 4 shape, list outputs give a plot of V
// against T, and an object output gives a caption that begins with its members and their values.
TEST_F(DrawFigures, MatrixListsAndObjectOutputs) {
  const std::vector<std::string> matrix = titles(draw("f_matrix", {text_input("x", "2")}));
  EXPECT_NE(std::find(matrix.begin(), matrix.end(), "The table, as computed (3 x 4)"), matrix.end());
  const std::vector<Figure> lists = draw("f_lists", {text_input("x", "1")});
  ASSERT_FALSE(lists.empty());
  EXPECT_NE(std::find_if(lists.begin(), lists.end(), [](const Figure& f) { return f.title == "V against T"; }),
            lists.end());
  const std::vector<Figure> object = draw("f_object", {text_input("x", "1")});
  ASSERT_FALSE(object.empty());
  EXPECT_NE(std::find_if(object.begin(), object.end(),
                         [](const Figure& f) { return f.caption.rfind("Shares for your inputs: a 1, b 2.", 0) == 0; }),
            object.end());
}

// Small budgets cut sampling short. Captions must then never claim there is no answer, because
// running out of budget is a different outcome from a procedure admitting none.
TEST_F(DrawFigures, ABudgetStopNeverReadsAsNoAnswer) {
  for (std::uint64_t budget : {1u, 2u, 5u, 12u, 30u}) {
    for (const Figure& f : draw("f_growth", growth(), budget)) {
      EXPECT_EQ(f.caption.find("admit no answer"), std::string::npos) << budget << ": " << f.caption;
      EXPECT_EQ(f.caption.find("no answer"), std::string::npos) << budget << ": " << f.caption;
    }
  }
}

// f_slow runs past a sample's allowance, and the first caption must say the sample would take too
// long to compute.
TEST_F(DrawFigures, ARunawaySampleIsReportedAsTooLong) {
  const std::vector<Figure> figures = draw("f_slow", {text_input("x", "1")});
  ASSERT_FALSE(figures.empty());
  EXPECT_NE(figures[0].caption.find("that would take too long to compute here"), std::string::npos)
      << figures[0].caption;
}

// An escaped byte string, "nan", a tiny number and a 5000-character mode must all still give
// well-formed SVG. The xml_problem check inside draw is the real assertion here.
TEST_F(DrawFigures, HostileInputsStillGiveWellFormedFigures) {
  std::vector<NamedInput> inputs = growth();
  inputs[0] = text_input("P", std::string("1e300 \x01<&\"\xEF\xBF\xBF\xC3", 14));
  draw("f_growth", inputs);
  inputs[0] = text_input("P", "nan");
  draw("f_growth", inputs);
  inputs[0] = text_input("P", "1e-300");
  draw("f_growth", inputs);
  inputs[3] = text_input("mode", std::string(5000, '<'));
  draw("f_growth", inputs);
}

TEST(EngineFigures, ReadsTheRequestAndReusesTheLastAnswer) {
  const Pack pack = figure_test::figure_pack();
  // The clock stands still, so only the count and work budgets bind, however
  // loaded the machine is.
  const figure_test::ManualClock clock;
  // engine_figures reads a JSON request text and returns a JSON array text. Unreadable JSON and a
  // refusing procedure both give "[]".
  const auto figures_of = [&](std::string_view request) { return engine_figures(pack, request, clock.hooks()); };
  EXPECT_EQ(figures_of("not json"), "[]");
  EXPECT_EQ(figures_of(R"({"key": "f_refuse", "inputs": {"x": "1"}})"), "[]");
  const std::string request = R"({"key": "f_growth", "inputs": {"P": "1000", "i": "0.05", "t": "10"}, "target": null})";
  const std::string fresh = figures_of(request);
  // rfind with position 0 checks that the returned text starts with the expected prefix.
  EXPECT_EQ(fresh.rfind("[{\"slug\":\"f-growth-live-1\",\"title\":", 0), 0u) << fresh.substr(0, 200);
  // A budget of 25 samples leaves 9 points for the first line plot.
  const std::string budgeted = figures_of(R"({"key": "f_growth", "inputs": {"P": "1000", "i": "0.05",
                                             "t": "10"}, "target": null, "budget": 25, "ms": 0.5})");
  EXPECT_NE(budgeted.find("(9 solutions)"), std::string::npos);
  // After a solved computation of the same request the figures start from
  // its answer and come out the same.
  const std::string counted = R"({"key": "f_growth", "inputs": {"P": "1000", "i": "0.05", "t": "10"},
                                  "target": null, "budget": 40})";
  const std::string counted_fresh = figures_of(counted);
  engine_compute(pack, request);
  ASSERT_TRUE(last_solved());
  EXPECT_EQ(figures_of(counted), counted_fresh);
  // A solved answer of another request is not reused: its figures would
  // start from the wrong value.
  engine_compute(pack, R"({"key": "f_growth", "inputs": {"P": "2000", "i": "0.05", "t": "10"}, "target": null})");
  ASSERT_TRUE(last_solved());
  EXPECT_EQ(figures_of(counted), counted_fresh);
}

TEST(EngineFigures, TheSamplerKeepsTheClockItIsGiven) {
  const Pack pack = figure_test::figure_pack();
  const std::string request = R"({"key": "f_refuse", "inputs": {"x": "2"}})";
  const std::string other = R"({"key": "f_growth", "inputs": {"P": "1000", "i": "0.05", "t": "10"}})";
  engine_compute(pack, request);  // empties the thread's slot: no answer to reuse
  // A clock that moves 300 ms at every reading: the time allowance is gone
  // before the base solve, so nothing is drawn.
  figures::SamplerHooks slow = figures::SamplerHooks::thread_defaults();
  // The counter is held through a shared pointer, so every copy of the hook advances the same
  // time.
  auto now = std::make_shared<std::uint64_t>(0);
  slow.now_us = [now] { return *now += 300000; };
  EXPECT_EQ(engine_figures(pack, other, slow), "[]");
  EXPECT_NE(engine_figures(pack, other, figure_test::ManualClock().hooks()), "[]");
}

TEST(EngineFigures, SeventyInputsAndAHugeList) {
  const Pack pack = figure_test::figure_pack();
  std::string inputs = R"("P": "1000", "i": "0.05", "t": "10")";
  for (int k = 0; k < 70; ++k) inputs += ", \"z" + std::to_string(k) + "\": " + std::to_string(k);
  EXPECT_EQ(engine_figures(pack, "{\"key\": \"f_growth\", \"inputs\": {" + inputs + "}}"), "[]");  // z.. are unknown
  std::string list = "[";
  // Builds [0,1,...,99999], putting a comma before every number except the first.
  for (int k = 0; k < 100000; ++k) list += (k ? "," : "") + std::to_string(k);
  list += "]";
  EXPECT_EQ(engine_figures(pack, R"({"key": "f_lists", "inputs": {"x": )" + list + "}}"), "[]");
}

}  // namespace
}  // namespace qv::figures
