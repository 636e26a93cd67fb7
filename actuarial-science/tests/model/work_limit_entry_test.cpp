// Work-step limits at the engine's entries: a limit left set on a thread does
// not reach the next entry, and a solve stopped by its caller's limit is a
// budget stop, not a defect of the engine.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine_solve.hpp"
#include "engine/outcome.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"
#include "py/work.hpp"

namespace qv::act {
namespace {

constexpr const char* kRequest =
    R"({"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})";

// Restores an unlimited thread whatever a test leaves behind.
class WorkLimitEntryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    reset_work_limit();
    clear_work_stop();
  }
};

TEST_F(WorkLimitEntryTest, ComputeIgnoresALimitLeftSetOnTheThread) {
  set_work_limit(work_steps());  // every further step would fail
  const std::string answer = engine_compute(model_accessor().pack, kRequest);
  EXPECT_NE(answer.find(R"("outcome":"SOLVED")"), std::string::npos) << answer;
}

TEST_F(WorkLimitEntryTest, SolveStoppedByItsCallersLimitIsABudgetStop) {
  const std::vector<NamedInput> inputs = {{"P", InputValue::text("1000")},
                                          {"i", InputValue::text("0.05")},
                                          {"t", InputValue::text("10")}};
  // Allowances that stop the body in its first run, in its second, or not at all.
  for (std::uint64_t allowance : {0u, 1u, 3u, 10u}) {
    SCOPED_TRACE(allowance);
    set_work_limit(work_steps() + allowance);
    clear_work_stop();
    const Answer answer = engine_solve(model_accessor().pack, "act_accumulated_value", inputs, std::nullopt);
    reset_work_limit();
    const bool stopped = take_work_stop();
    EXPECT_NE(answer.outcome, Outcome::InternalError) << answer.message;
    if (stopped) {
      EXPECT_EQ(answer.outcome, Outcome::OutOfScope);
      EXPECT_EQ(answer.message, "The computation was stopped: it needed more work than the limit set for it.");
    }
  }
  // Unlimited, the same solve succeeds.
  EXPECT_EQ(engine_solve(model_accessor().pack, "act_accumulated_value", inputs, std::nullopt).outcome,
            Outcome::Solved);
}

}  // namespace
}  // namespace qv::act
