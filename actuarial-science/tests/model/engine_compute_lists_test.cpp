// The compute entry on requests with list and matrix inputs: the lists are
// handed to the solver without a copy and must still be part of the solved
// request's cache key, written as the request gave them.
#include <gtest/gtest.h>

#include <string>

#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

TEST(EngineComputeListsTest, SolvedListRequestKeepsItsListsInTheCacheKey) {
  const Pack& model = model_accessor().pack;
  const struct {
    const char* request;
    const char* key;
  } cases[] = {
      {R"({"key":"act_present_value_cash_flows","inputs":{"amounts":[100,200,300],"times":[1,2,3],"i":0.05}})",
       R"(["act_present_value_cash_flows",{"amounts":[100,200,300],"times":[1,2,3],"i":0.05},null])"},
      {R"({"key":"act_present_value_cash_flows","inputs":[["i",0.05],["times",[1,2,3]],["amounts",[100,200,300]]],"target":null})",
       R"(["act_present_value_cash_flows",[["i",0.05],["times",[1,2,3]],["amounts",[100,200,300]]],null])"},
      {R"({"key":"act_chain_ladder_factors","inputs":{"T":[[100,150,175],[110,168,0],[120,0,0]]},"target":null})",
       R"(["act_chain_ladder_factors",{"T":[[100,150,175],[110,168,0],[120,0,0]]},null])"},
  };
  for (const auto& c : cases) {
    const std::string answer = engine_compute(model, c.request);
    EXPECT_EQ(answer.rfind(R"({"outcome":"SOLVED",)", 0), 0u) << answer;
    ASSERT_TRUE(last_solved().has_value()) << c.request;
    EXPECT_EQ(last_solved()->request_key, c.key);
  }
}

TEST(EngineComputeListsTest, OversizedListIsRefusedAndEmptiesTheSlot) {
  const Pack& model = model_accessor().pack;
  engine_compute(model, R"({"key":"act_perpetuity","inputs":{"i":"0.05"}})");
  ASSERT_TRUE(last_solved().has_value());
  std::string times = "[1";
  for (int k = 1; k < 600; ++k) times += ",1";
  times += "]";
  const std::string answer =
      engine_compute(model, R"({"key":"act_kaplan_meier","inputs":{"times":)" + times + R"(,"events":[1]}})");
  EXPECT_EQ(answer.rfind(R"({"outcome":"INVALID_INPUT",)", 0), 0u) << answer;
  EXPECT_NE(answer.find("allows at most 500 entries, got 600"), std::string::npos) << answer;
  EXPECT_FALSE(last_solved().has_value());
}

// The buffer form appends the same text after what the buffer holds, and
// reuses it for the next answer.
TEST(EngineComputeListsTest, BufferFormAppendsTheSameAnswer) {
  const Pack& model = model_accessor().pack;
  const char* requests[] = {
      R"({"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})",
      R"({"key":"act_accumulated_value","inputs":{"P":"1000"}})",
      "not json",
  };
  std::string out = "before\n";
  std::string expected = out;
  for (const char* request : requests) {
    engine_compute(model, request, out);
    expected += engine_compute(model, request);
  }
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace qv::act
