#include <gtest/gtest.h>

#include <thread>

#include "test_support/engine_test_support.hpp"
#include "lib/engine_compute.hpp"

namespace qv {
namespace {

using namespace engine_test;

const Pack& model() {
  static const Pack pack = native_pack();
  return pack;
}

constexpr const char* kValueRequest = R"({"key":"t_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})";

TEST(EngineCompute, SolvedAnswerIsWrittenAndKeptInTheSlot) {
  const std::string text = engine_compute(model(), kValueRequest);
  const JsonValue answer = parse_json(text);
  EXPECT_EQ(answer.find("outcome")->as_string(), "SOLVED");
  EXPECT_EQ(*answer.find("value")->as_double(), 1000 * std::pow(1.05, 10.0));
  ASSERT_TRUE(last_solved().has_value());
  EXPECT_EQ(last_solved()->answer.outcome, Outcome::Solved);
  EXPECT_EQ(last_solved()->request_key,
            R"(["t_value",{"P":"1000","i":"0.05","t":"10"},null])");
}

TEST(EngineCompute, NotJsonIsUnrecognizedAndLeavesTheSlot) {
  engine_compute(model(), kValueRequest);
  const std::string text = engine_compute(model(), "P = 1000");
  const JsonValue answer = parse_json(text);
  EXPECT_EQ(answer.find("outcome")->as_string(), "UNRECOGNIZED_FORMAT");
  EXPECT_EQ(answer.find("message")->as_string().rfind("not a JSON request: ", 0), 0u);
  EXPECT_EQ(answer.as_object().size(), 2u);
  EXPECT_TRUE(last_solved().has_value());  // untouched
}

TEST(EngineCompute, AnUnsolvedAnswerEmptiesTheSlot) {
  engine_compute(model(), kValueRequest);
  const std::string text = engine_compute(model(), R"({"key":"t_value","inputs":{"P":"1000"}})");
  EXPECT_EQ(parse_json(text).find("outcome")->as_string(), "NEEDS_INPUT");
  EXPECT_FALSE(last_solved().has_value());
}

TEST(EngineCompute, InputsAsPairsReadLikeTheObjectForm) {
  const std::string pairs =
      engine_compute(model(), R"({"key":"t_value","inputs":[["P","1000"],["i",0.05],["t",10]],"target":null})");
  const std::string object =
      engine_compute(model(), R"({"key":"t_value","inputs":{"P":"1000","i":0.05,"t":10},"target":null})");
  EXPECT_EQ(pairs, object);
  // An element that is not a pair gives a null value under the empty name.
  const JsonValue odd = parse_json(engine_compute(model(), R"({"key":"t_value","inputs":[5]})"));
  EXPECT_EQ(odd.find("outcome")->as_string(), "INVALID_INPUT");
}

TEST(EngineCompute, EachThreadHasItsOwnSlot) {
  engine_compute(model(), kValueRequest);
  bool other_thread_saw_slot = true;
  std::thread([&] { other_thread_saw_slot = last_solved().has_value(); }).join();
  EXPECT_FALSE(other_thread_saw_slot);
  EXPECT_TRUE(last_solved().has_value());
}

}  // namespace
}  // namespace qv
