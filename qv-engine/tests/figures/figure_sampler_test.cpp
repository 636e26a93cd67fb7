// The sampler's three budgets (count, work, time), its calibration, and why
// it returned nothing.
#include <gtest/gtest.h>

#include "figure_test_pack.hpp"
#include "figures/figure_sampler.hpp"

namespace qv::figures {
namespace {

using figure_test::ManualClock;
using figure_test::text_input;

// Fixture whose sampler is built on f_slow unless a test names another key, with the budget and
// the millisecond figure passed through as given.
class Sampler : public ::testing::Test {
 protected:
  Pack pack = figure_test::figure_pack();
  ManualClock clock;
  FigureSampler make(std::optional<std::uint64_t> budget, std::optional<double> ms, const char* key = "f_slow") {
    return FigureSampler(pack, key, std::nullopt, budget, ms, clock.hooks());
  }
  std::vector<NamedInput> x(const char* v) { return {text_input("x", v)}; }
};

// A budget of 0 is raised to 1, a budget of 1000 is cut to 400, and no budget gives the ceiling of
// 400.
TEST_F(Sampler, BudgetIsClampedTo1Through400) {
  EXPECT_EQ(make(0, std::nullopt).budget(), 1u);
  EXPECT_EQ(make(1000, std::nullopt).budget(), 400u);
  EXPECT_EQ(make(std::nullopt, std::nullopt).budget(), 400u);
}

TEST_F(Sampler, TheCalibratingSolveSetsTheCost) {
  FigureSampler s = make(10, std::nullopt);
  // The first solve calibrates the sampler, and its cost is also charged to used().
  const SampleResult r = s.sample_solve(x("1"));
  ASSERT_TRUE(r.answer);
  EXPECT_EQ(*s.cost(), 2000u);  // 100 steps count as 2000
  EXPECT_EQ(s.used(), 2000u);
  EXPECT_EQ(s.total_work(), 30000u);  // 2000 x 10 x 3 / 2
}

TEST_F(Sampler, TotalWorkFromTheTimeOfTheMainComputation) {
  FigureSampler zero = make(5, 0.0);
  // calibrate takes a cost directly without running a solve, so total_work can be checked against
  // a given time of the main computation.
  zero.calibrate(3000);
  EXPECT_EQ(zero.total_work(), 1200000u);  // 400 x cost
  FigureSampler slow = make(5, 9.0);
  slow.calibrate(20000);
  EXPECT_EQ(slow.count_limit(), 400u);  // a costly solve with a known time ignores the budget
  EXPECT_EQ(slow.total_work(), 1000000u);
}

// With a budget of 2, the third solve is refused before it runs, so taken() stays at 2.
TEST_F(Sampler, RefusesForCountAndSaysSo) {
  FigureSampler s = make(2, std::nullopt);
  EXPECT_EQ(s.sample_solve(x("1")).stop, SampleStop::Solved);
  EXPECT_EQ(s.sample_solve(x("1.1")).stop, SampleStop::Solved);
  EXPECT_EQ(s.remaining_samples(), 0u);
  EXPECT_EQ(s.sample_solve(x("1.2")).stop, SampleStop::Budget);
  EXPECT_EQ(s.taken(), 2u);
}

TEST_F(Sampler, AfterTheTimeAllowanceNothingIsCounted) {
  FigureSampler s = make(50, std::nullopt);
  ASSERT_TRUE(s.sample_solve(x("1")).answer);
  // 250000 ticks is 250 ms (the test below reads 50000 as 50 ms), the whole time allowance, so no
  // further sample is allowed.
  clock.advance(250000);
  EXPECT_EQ(s.remaining_samples(), 0u);
  EXPECT_EQ(s.sample_solve(x("1")).stop, SampleStop::Budget);
  EXPECT_EQ(s.taken(), 1u);
}

TEST_F(Sampler, ARunawaySolveStopsOnItsLimitAndTheNextClearsHit) {
  FigureSampler s = make(50, std::nullopt);
  ASSERT_TRUE(s.sample_solve(x("1")).answer);
  // x = 1.25 falls in f_slow's runaway band, where it asks for a million work steps. The sampler's
  // per-solve limit stops it, so the answer is WorkLimit and hit() is set.
  const SampleResult slow = s.sample_solve(x("1.25"));
  EXPECT_EQ(slow.stop, SampleStop::WorkLimit);
  EXPECT_TRUE(s.hit());
  EXPECT_EQ(work_steps() <= t_work.limit, true);  // the limit was lifted again
  EXPECT_EQ(t_work.limit, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(s.sample_solve(x("1.1")).stop, SampleStop::Solved);
  EXPECT_FALSE(s.hit());
}

TEST_F(Sampler, AnAnswerThatIsNotSolvedIsChargedAndTellsNoAnswer) {
  // f_refuse has no branch in figure_native and is always rejected. Each refusal is still charged
  // to used().
  FigureSampler s = make(50, std::nullopt, "f_refuse");
  EXPECT_EQ(s.sample_solve(x("1")).stop, SampleStop::NoAnswer);
  const std::uint64_t used = s.used();
  EXPECT_EQ(s.sample_solve(x("1")).stop, SampleStop::NoAnswer);
  EXPECT_GT(s.used(), used);
}

TEST_F(Sampler, RemainingSamplesByTime) {
  FigureSampler s = make(400, std::nullopt);
  // The calibrating solve is one of the samples, so the clock advance below is measured against
  // it.
  ASSERT_TRUE(s.sample_solve(x("1")).answer);
  clock.advance(50000);  // one sample took 50 ms: four more fit in 250 ms
  EXPECT_EQ(s.remaining_samples(), 4u);
}

// The meaning comes from the procedure's declared outputs, not from the answer's own third field.
// "extra" is not declared, so it gets an empty meaning even though it carries "m". An empty answer
// yields no outputs.
TEST(FigureOutputs, ProcedureValuesWithTheirMeanings) {
  const Pack pack = figure_test::figure_pack();
  Answer a;
  a.values = {{"AV", JsonValue::number(2.0), ""}, {"extra", JsonValue::null(), "m"}};
  const std::vector<FigureOutput> outputs = figure_outputs(pack, "f_growth", a);
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_EQ(outputs[0].meaning, "accumulated value");
  EXPECT_EQ(outputs[1].meaning, "");
  EXPECT_TRUE(figure_outputs(pack, "f_growth", Answer{}).empty());
}

}  // namespace
}  // namespace qv::figures
