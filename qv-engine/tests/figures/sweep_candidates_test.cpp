// Gathering and ranking the input values a line plot may vary: the order and
// limit of the gathered list, the series a probe settles on, and the fixed
// points of a low budget.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/sweep_candidates.hpp"
#include "figures/sweep_values.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;

class SweepCandidates : public ::testing::Test, protected figure_test::KindRequest {
 protected:
  std::vector<NamedInput> growth() {
    return {text_input("P", "1000"), text_input("i", "0.05"), text_input("t", "10"), text_input("mode", "annual")};
  }
};

std::vector<std::string> names(const std::vector<SweepCandidate>& candidates) {
  std::vector<std::string> out;
  for (const SweepCandidate& c : candidates) out.push_back(c.name);
  return out;
}

TEST_F(SweepCandidates, ScalarInputsInOrderUpToATenthOfTheRemainingSamples) {
  start("f_growth", growth());
  const std::vector<SweepCandidate> all = gather_sweep_candidates(context, *sampler);
  EXPECT_EQ(names(all), (std::vector<std::string>{"P", "i", "t"}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[2].integer);
  EXPECT_EQ(sweep_range(all[2]), (std::pair{0.0, 30.0}));  // 10 - 20 raised to the lower bound 0
  start("f_growth", growth(), 26);                          // 25 remain
  EXPECT_EQ(names(gather_sweep_candidates(context, *sampler)), (std::vector<std::string>{"P", "i"}));
}

// f_twins: the main output a stays, b and c both equal x. The first tracked
// value did not respond, so the series is the single strongest response, and
// of two equal ones the later.
TEST_F(SweepCandidates, OnEqualResponsesTheLaterValueWins) {
  start("f_twins", {text_input("x", "1")});
  const std::vector<SweepCandidate> ranked =
      rank_sweep_candidates(gather_sweep_candidates(context, *sampler), *sampler, context);
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ranked[0].series, std::vector<OutputRef>{OutputRef::whole("c")});
  EXPECT_FALSE(ranked[0].display_output);
}

// With at most 9 samples left nothing is probed: the first candidate goes on
// with the tracked values and the headline output, and with fixed points when
// very few samples remain.
TEST_F(SweepCandidates, LowBudgetFixedPoints) {
  using Points = std::optional<std::vector<double>>;
  const struct {
    const char* what;
    double value;
    bool integer;
    std::optional<double> lower;
    bool in_text;
    std::uint64_t remaining;
    Points points;
    bool log;
  } cases[] = {
      {"integer 20", 20, true, std::nullopt, false, 2, std::vector<double>{10, 5, 15, 3, 8, 1, 18}, true},
      {"above the lower bound 4", 20, true, 4.0, false, 2, std::vector<double>{10, 5, 15, 8, 18}, true},
      {"integer 16, 0.5 rounds to 1 again", 16, true, std::nullopt, false, 2, std::vector<double>{8, 4, 12, 2, 6, 1, 14},
       true},
      {"integer 15", 15, true, std::nullopt, false, 2, std::nullopt, false},
      {"integer 20, 3 left", 20, true, std::nullopt, false, 3, std::nullopt, false},
      {"inside a text", 20, true, std::nullopt, true, 2, std::nullopt, false},
      {"number 1000, 5 left", 1000, false, std::nullopt, false, 5, std::vector<double>{700, 1300}, false},
      {"number 1000, 6 left", 1000, false, std::nullopt, false, 6, std::nullopt, false},
      {"number 0", 0, false, std::nullopt, false, 2, std::nullopt, false},
  };
  for (const auto& c : cases) {
    start("f_growth", growth(), c.remaining + 1);
    SweepCandidate first;
    first.name = "P";
    first.value = c.value;
    first.integer = c.integer;
    first.lower = c.lower;
    if (c.in_text) first.text = TextSpot{"at 20 years", 3, 5};
    SweepCandidate second = first;
    second.name = "i";
    const std::vector<SweepCandidate> ranked = rank_sweep_candidates({first, second}, *sampler, context);
    ASSERT_EQ(ranked.size(), 1u) << c.what;
    EXPECT_EQ(ranked[0].name, "P") << c.what;
    EXPECT_EQ(ranked[0].series, std::vector<OutputRef>{OutputRef::whole("AV")}) << c.what;
    EXPECT_EQ(ranked[0].display_output, std::optional<std::string>("verdict")) << c.what;
    EXPECT_EQ(ranked[0].explicit_points, c.points) << c.what;
    EXPECT_EQ(ranked[0].log, c.log) << c.what;
    EXPECT_EQ(sampler->taken(), 1u) << c.what;  // no probe solves
  }
}

}  // namespace
}  // namespace qv::figures
