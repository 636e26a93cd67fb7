/*
 * Tests engine_compute, which reads a JSON request text against a model pack and returns the
 * answer as JSON text, and the per-thread last_solved slot it keeps. A solved answer is written
 * and stored in the slot together with a compact request key; an answer that is not solved empties
 * the slot; text that is not JSON gets an UNRECOGNIZED_FORMAT answer and leaves the slot as it
 * was. The reference answers come from engine_solve run on a thread of its own, which starts with
 * its own empty slot, so nothing that solve does reaches this thread's slot.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "test_support/engine_test_support.hpp"
#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "lib/engine_compute.hpp"

namespace qv {
namespace {

using namespace engine_test;

// Built once on first use as a function-local static and shared by every test, including the
// lambdas run on other threads.
const Pack& model() {
  static const Pack pack = native_pack();
  return pack;
}

// All three inputs are given, so t_value solves. The expected value is 1000 · 1.05^10 ≈ 1628.89.
constexpr const char* kValueRequest = R"({"key":"t_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})";

TEST(EngineCompute, SolvedAnswerIsWrittenAndKeptInTheSlot) {
  const std::string text = engine_compute(model(), kValueRequest);
  const JsonValue answer = parse_json(text);
  EXPECT_EQ(answer.find("outcome")->as_string(), "SOLVED");
  // Exact equality holds only if the engine computes the value the same way as std::pow here.
  EXPECT_EQ(*answer.find("value")->as_double(), 1000 * std::pow(1.05, 10.0));
  ASSERT_TRUE(last_solved().has_value());
  EXPECT_EQ(last_solved()->answer.outcome, Outcome::Solved);
  // The key is the request as a compact JSON array of key, inputs and target, with the request's
  // spaces removed.
  EXPECT_EQ(last_solved()->request_key,
            R"(["t_value",{"P":"1000","i":"0.05","t":"10"},null])");
}

TEST(EngineCompute, NotJsonIsUnrecognizedAndLeavesTheSlot) {
  // This call fills the slot first, so the check at the end proves that the refused request left
  // it alone.
  engine_compute(model(), kValueRequest);
  const std::string text = engine_compute(model(), "P = 1000");
  const JsonValue answer = parse_json(text);
  EXPECT_EQ(answer.find("outcome")->as_string(), "UNRECOGNIZED_FORMAT");
  // rfind at position 0 is a starts-with test. The size check below allows outcome and message
  // only.
  EXPECT_EQ(answer.find("message")->as_string().rfind("not a JSON request: ", 0), 0u);
  EXPECT_EQ(answer.as_object().size(), 2u);
  EXPECT_TRUE(last_solved().has_value());  // untouched
}

TEST(EngineCompute, AnUnsolvedAnswerEmptiesTheSlot) {
  engine_compute(model(), kValueRequest);
  // Only P is given, so the answer is NEEDS_INPUT, and the slot filled by the call above is
  // emptied.
  const std::string text = engine_compute(model(), R"({"key":"t_value","inputs":{"P":"1000"}})");
  EXPECT_EQ(parse_json(text).find("outcome")->as_string(), "NEEDS_INPUT");
  EXPECT_FALSE(last_solved().has_value());
}

TEST(EngineCompute, InputsAsPairsReadLikeTheObjectForm) {
  const std::string pairs =
      engine_compute(model(), R"({"key":"t_value","inputs":[["P","1000"],["i",0.05],["t",10]],"target":null})");
  const std::string object =
      engine_compute(model(), R"({"key":"t_value","inputs":{"P":"1000","i":0.05,"t":10},"target":null})");
  // String and number values, in pairs or object form, must give byte-identical answer texts.
  EXPECT_EQ(pairs, object);
  // An element that is not a pair gives a null value under the empty name.
  const JsonValue odd = parse_json(engine_compute(model(), R"({"key":"t_value","inputs":[5]})"));
  EXPECT_EQ(odd.find("outcome")->as_string(), "INVALID_INPUT");
}

TEST(EngineCompute, EachThreadHasItsOwnSlot) {
  engine_compute(model(), kValueRequest);
  bool other_thread_saw_slot = true;
  // join() finishes the other thread before the flag is read, so the check has no race. The other
  // thread sees its own empty slot.
  std::thread([&] { other_thread_saw_slot = last_solved().has_value(); }).join();
  EXPECT_FALSE(other_thread_saw_slot);
  EXPECT_TRUE(last_solved().has_value());
}

// Each answer is built where the last one stayed (the slot, or the spent
// answer): in any order of solved and refused requests, every answer text
// and every slot is what a fresh solve of that request gives.
TEST(EngineCompute, AnswersBuiltInPlaceMatchFreshOnes) {
  const std::vector<std::string> requests = {
      kValueRequest,
      R"({"key":"t_value","inputs":{"P":"2500","i":"0.07","t":"3"},"target":null})",
      R"({"key":"t_echo","inputs":{"d":"3 km","mode":"UDD","label":"a"}})",
      R"({"key":"t_echo","inputs":{"x":2}})",
      R"({"key":"t_list","inputs":{"x":1}})",
      R"({"key":"t_value","inputs":{"P":"1000"}})",
      R"({"key":"t_value","inputs":{"P":"1000","i":"0.05","t":"2.5"}})",
      R"({"key":"nothing","inputs":{}})",
      R"({"key":"t_silent","inputs":{"x":1}})",
      R"({"key":"t_value","inputs":[["P","1000"],["i",0.05],["t",10]],"target":"AV"})",
  };
  // The fixed seed makes the 200-request sequence the same on every run.
  std::mt19937 rng(3);
  for (int k = 0; k < 200; ++k) {
    const std::string& request = requests[rng() % requests.size()];
    const JsonValue parsed = parse_json(request);
    const SolveArguments args = request_to_arguments(parsed);
    Answer fresh;
    std::thread([&] { fresh = engine_solve(model(), args.key, args.inputs, args.target); }).join();
    EXPECT_EQ(engine_compute(model(), request), answer_json_text(fresh)) << request;
    if (fresh.outcome != Outcome::Solved) {
      EXPECT_FALSE(last_solved().has_value()) << request;
      continue;
    }
    ASSERT_TRUE(last_solved().has_value()) << request;
    // The stored key must be exactly what request_cache_key gives for the parsed request.
    EXPECT_EQ(last_solved()->request_key, request_cache_key(parsed).value()) << request;
    EXPECT_EQ(answer_json_text(last_solved()->answer), answer_json_text(fresh)) << request;
    EXPECT_EQ(last_solved()->answer.inputs.size(), fresh.inputs.size()) << request;
    // The loop is bounded by both sizes, so a size mismatch reported just above cannot index past
    // either vector.
    for (std::size_t i = 0; i < fresh.inputs.size() && i < last_solved()->answer.inputs.size(); ++i) {
      const AnswerInput& got = last_solved()->answer.inputs[i];
      EXPECT_EQ(got.name, fresh.inputs[i].name);
      EXPECT_EQ(got.unit, fresh.inputs[i].unit);
      // Comparing bit patterns tells -0.0 from 0.0 and catches a NaN, which == would miss.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got.value), std::bit_cast<std::uint64_t>(fresh.inputs[i].value));
      EXPECT_EQ(got.text, fresh.inputs[i].text);
    }
  }
}

// engine_solve_into sets every field of the answer it is given, whatever
// that answer held.
TEST(EngineCompute, SolvingIntoAnOldAnswerLeavesNothingOfIt) {
  // Every field is filled, with strings long enough to need heap storage, so any field that
  // engine_solve_into fails to reset shows in the comparison.
  Answer old;
  old.outcome = Outcome::Ambiguous;
  old.message = "an old message that is long enough to live on the heap";
  old.value = 3.0;
  old.unit = "kg";
  old.solved_for = "z";
  old.si = {{"a", 1.0}, {"b", 2.0}, {"c", 3.0}, {"d", 4.0}};
  old.values = {{"x", JsonValue::number(1.0), "s"}, {"y", JsonValue::string("t"), ""}};
  old.target = "z";
  old.phrase = "an old phrase";
  old.assumptions = {"one", "two", "three"};
  old.name = "an old name";
  old.equation = "an old equation";
  old.inputs = {{"a", "kg", 1.0, ""}, {"b", "", 2.0, "x"}, {"c", "", 3.0, ""}, {"d", "", 4.0, ""}};
  for (const char* request : {kValueRequest, R"({"key":"t_echo","inputs":{"mode":"udd","x":1}})",
                              R"({"key":"t_value","inputs":{"P":"1000"}})", R"({"key":"x","inputs":{}})"}) {
    const SolveArguments args = request_to_arguments(parse_json(request));
    // A fresh copy for each request, so every solve starts from the same stale content.
    Answer reused = old;
    engine_solve_into(reused, model(), args.key, args.inputs, args.target);
    Answer fresh;
    std::thread([&] { fresh = engine_solve(model(), args.key, args.inputs, args.target); }).join();
    EXPECT_EQ(answer_json_text(reused), answer_json_text(fresh)) << request;
    // ASSERT rather than EXPECT, because the loop below indexes reused.inputs with fresh's size.
    ASSERT_EQ(reused.inputs.size(), fresh.inputs.size()) << request;
    for (std::size_t i = 0; i < fresh.inputs.size(); ++i) {
      EXPECT_EQ(reused.inputs[i].name, fresh.inputs[i].name);
      EXPECT_EQ(reused.inputs[i].unit, fresh.inputs[i].unit);
      EXPECT_EQ(reused.inputs[i].text, fresh.inputs[i].text);
    }
  }
}

}  // namespace
}  // namespace qv
