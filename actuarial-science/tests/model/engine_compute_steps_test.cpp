// The work a solved computation took, kept with its answer: the figures size
// their sampling from it.
#include <gtest/gtest.h>

#include "lib/engine_compute.hpp"
#include "model/model.hpp"
#include "py/work.hpp"

namespace qv::act {
namespace {

TEST(EngineComputeStepsTest, SolvedAnswerKeepsTheStepsOfItsSolve) {
  const Pack& model = model_accessor().pack;
  const std::uint64_t before = work_steps();
  engine_compute(model, R"({"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})");
  const std::uint64_t after = work_steps();
  ASSERT_TRUE(last_solved().has_value());
  // Both runs of the body count; reading and writing JSON count nothing.
  EXPECT_GT(last_solved()->steps, 0u);
  EXPECT_EQ(last_solved()->steps, after - before);
}

}  // namespace
}  // namespace qv::act
