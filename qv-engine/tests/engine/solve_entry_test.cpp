// The solver entry: which capability a key names, requests of every shape
// answered without a fault, and calls from several threads at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "engine/outcome.hpp"
#include "test_support/engine_test_support.hpp"

namespace qv {
namespace {

using engine_test::document;
using engine_test::kNativeProcedures;
using engine_test::load_test_pack;
using engine_test::native_pack;
using engine_test::parse_json;

// A relation whose key is also a procedure key, and one of its own.
constexpr const char* kRelations = R"([
  {"key": "t_value", "name": "Shadow", "symbols": {"x": {"kind": "length"}}, "order": ["x"], "forms": {},
   "residual_terms": [], "residual_bounded": []},
  {"key": "r_only", "name": "Only a relation", "symbols": {"x": {"kind": "length"}}, "order": ["x"],
   "forms": {}, "residual_terms": [], "residual_bounded": []}
])";

// Built once, on the first call, and then shared by every test and thread. It loads the native
// procedures together with two relations, one of which reuses the procedure key "t_value". The
// native entry is set to the test entry so that the procedure keys can run.
const Pack& pack_with_relations() {
  static const Pack pack = [] {
    Pack p = load_test_pack(document(kNativeProcedures, kRelations));
    p.native = engine_test::test_native;
    return p;
  }();
  return pack;
}

// Parses the request text, lets request_to_arguments pick out the key, inputs and target, and
// hands them to engine_solve. A malformed request still reaches engine_solve in whatever form
// request_to_arguments gives it, so the answers cover that path too.
Answer solve_request(const Pack& pack, std::string_view request_json) {
  const SolveArguments args = request_to_arguments(parse_json(request_json));
  return engine_solve(pack, args.key, args.inputs, args.target);
}

// "t_value" is both a procedure key and a relation key. The solved procedure name and the target
// "AV" show the procedure won, even though the request asked for the relation's symbol "x" as
// target.
TEST(SolveEntry, KeysNameProceduresBeforeRelations) {
  const Answer proc = solve_request(pack_with_relations(),
                                    R"({"key": "t_value", "inputs": {"P": "1", "i": "0", "t": "1"}, "target": "x"})");
  EXPECT_EQ(proc.outcome, Outcome::Solved);
  EXPECT_EQ(proc.name, "Accumulated and present value");
  EXPECT_EQ(proc.target, "AV");  // a procedure's target is its primary output

  // The relation path is taken for a key that only a relation has.
  const Answer rel = solve_request(pack_with_relations(), R"({"key": "r_only", "inputs": {"x": "1 m"}})");
  // find() returning something other than 0 only means the message does not start with "unknown
  // capability". The phrase is either absent or appears later in the message.
  EXPECT_NE(rel.name, "Accumulated and present value");
  EXPECT_NE(rel.message.find("unknown capability"), 0u);

  // With an empty key, the message still quotes the key, leaving the quotes empty.
  EXPECT_EQ(engine_solve(pack_with_relations(), "", {}, std::nullopt).message, "unknown capability ''");
  // Each variant differs from a real key only by letter case, a trailing space, or an embedded NUL
  // followed by more text. The length-9 constructor keeps the NUL, so the whole key takes part in
  // the comparison and comes back in the message.
  for (const std::string& key : {std::string("T_VALUE"), std::string("t_value "), std::string("t_value\0x", 9)}) {
    const Answer a = engine_solve(pack_with_relations(), key, {}, std::nullopt);
    EXPECT_EQ(a.outcome, Outcome::InvalidInput);
    EXPECT_EQ(a.message, "unknown capability '" + key + "'");
  }
}

// Whatever a request holds, it gets a status code and a message.
// Keys of every usual length are found whole: one letter changed anywhere
// names no capability.
TEST(SolveEntry, KeysOfEveryLengthAreComparedWhole) {
  // The lengths sit on each side of 8, 16 and 32.
  for (const std::size_t length : {1, 7, 8, 15, 16, 17, 21, 24, 31, 32, 33, 40}) {
    // Each length gets a fresh copy of the pack, so renaming the first procedure does not carry
    // over from one length to the next.
    Pack pack = native_pack();
    std::string key;
    // The key cycles through the lowercase alphabet, so length 7 gives "abcdefg" and length 31
    // wraps after 'z' back to "abcde".
    for (std::size_t k = 0; k < length; ++k) key += char('a' + k % 26);
    pack.procedures.front().key = key;
    EXPECT_EQ(engine_solve(pack, key, {}, std::nullopt).message.find("unknown capability"), std::string::npos) << key;
    for (std::size_t k = 0; k < length; ++k) {
      std::string other = key;
      // The generated keys contain only letters, so '_' always changes exactly the one character
      // at position k.
      other[k] = '_';
      EXPECT_EQ(engine_solve(pack, other, {}, std::nullopt).message, "unknown capability '" + other + "'") << other;
    }
  }
}

// Each request is parsed and solved. The outcome must be one of the four listed, every outcome
// other than Solved must carry a message, and the answer must still serialize.
TEST(SolveEntry, MalformedRequestsAreAnswered) {
  const std::vector<std::string> requests = {
      "null", "[]", R"j("t_value")j", "{}", R"j({"key": null})j", R"j({"key": ["t_value"]})j",
      R"j({"key": "t_value", "inputs": 5})j",
      R"j({"key": "t_value", "inputs": {"P": null, "i": true, "t": [1]}})j",
      R"j({"key": "t_value", "inputs": {"P": {"a": 1}, "i": "0.05", "t": 10}})j",
      R"j({"key": "t_value", "inputs": [[1, 2], ["P"], [], "P", {"P": 1}]})j",
      R"j({"key": "t_value", "inputs": {"P": 1e999, "i": "nan", "t": "inf"}})j",
      R"j({"key": "t_value", "inputs": {"P": "1e308", "i": "1e308", "t": "1e308"}})j",
      R"j({"key": "t_value", "inputs": {"P": "1", "i": "-1e-300", "t": "9223372036854775807"}})j",
      R"j({"key": "t_value", "inputs": {"P": "1", "i": "0", "t": -9223372036854775808}})j",
      R"j({"key": "t_echo", "inputs": {"xs": [[[[[[[[1]]]]]]]], "mode": [], "n": "1e400"}})j",
      R"j({"key": "t_echo", "inputs": {"d": "3 m^(1/0)", "T": "-1e999 K", "n": 1e999}})j",
      R"j({"key": "t_echo", "inputs": {"label": {"k": [1, "x"]}, "xs": "1,,2"}})j",
      R"j({"key": "t_echo", "inputs": {"xs": "nan, 1", "d": "\u0000"}})j",
      R"j({"key": "t_value", "inputs": {"P": "1", "i": "0", "t": "1"}, "target": 5, "budget": "x"})j",
      R"j({"key": "r_only", "inputs": {"x": "nan m"}, "target": "nothing"})j",
  };
  for (const std::string& r : requests) {
    const Answer a = solve_request(pack_with_relations(), r);
    EXPECT_TRUE(a.outcome == Outcome::Solved || a.outcome == Outcome::NeedsInput ||
                a.outcome == Outcome::InvalidInput || a.outcome == Outcome::InternalError)
        << r << " -> " << a.outcome;
    if (a.outcome != Outcome::Solved) {
      EXPECT_FALSE(a.message.empty()) << r;
    }
    EXPECT_FALSE(answer_json_text(a).empty());
  }
}

// All 100000 inputs share the name "d". The single SI entry holding 99999 shows that a later value
// of a repeated name replaces the earlier one.
TEST(SolveEntry, LargeAndDeepRequests) {
  // A hundred thousand inputs, every one read, the last value kept.
  std::vector<NamedInput> many;
  for (int k = 0; k < 100000; ++k) many.push_back({"d", InputValue::integer(k)});
  const Answer a = engine_solve(native_pack(), "t_echo", many, std::nullopt);
  EXPECT_EQ(a.outcome, Outcome::Solved);
  EXPECT_EQ(a.si, (SiValues{{"d", 99999.0}}));

  // A value nested far deeper than any JSON text may be.
  JsonValue deep = JsonValue::integer(1);
  // Builds 20000 nested single-element arrays around the integer 1. Each step moves the previous
  // value rather than copying it, so building stays linear.
  for (int k = 0; k < 20000; ++k) {
    JsonArray wrap;  // not an initializer list, which would copy the whole value
    wrap.push_back(std::move(deep));
    deep = JsonValue::array(std::move(wrap));
  }
  // Each echo input, whatever type it declares, must refuse the deeply nested value with a message
  // and with InvalidInput rather than any other outcome.
  for (const char* name : {"x", "xs", "label", "d"}) {
    const Answer b = engine_solve(native_pack(), "t_echo", {{name, InputValue::json(deep)}}, std::nullopt);
    EXPECT_EQ(b.outcome, Outcome::InvalidInput) << name;
    EXPECT_FALSE(b.message.empty());
  }

  // A long list as a vector value.
  JsonArray long_list(100000, JsonValue::number(0.5));
  const Answer c =
      engine_solve(native_pack(), "t_echo", {{"xs", InputValue::json(JsonValue::array(long_list))}}, std::nullopt);
  EXPECT_EQ(c.outcome, Outcome::Solved);
}

// Ignores its arguments and always throws, standing in for a native body that fails.
NativeOutcome throwing_entry(std::string_view, const NativeArgs&) { throw std::runtime_error("body failed"); }

// The exception from the native entry becomes InternalError with the fixed defect message, not the
// text of the exception.
TEST(SolveEntry, AnEntryThatThrowsIsADefect) {
  Pack pack = native_pack();
  pack.native = throwing_entry;
  const Answer a = engine_solve(pack, "t_value", {{"P", InputValue::integer(1)}, {"i", InputValue::integer(0)},
                                                  {"t", InputValue::integer(1)}},
                                std::nullopt);
  EXPECT_EQ(a.outcome, Outcome::InternalError);
  EXPECT_EQ(a.message,
            "Internal error: this is a defect in the engine, not a property of your question. Please report it "
            "with the question.");
}

// Expected answers are computed on one thread first. Eight threads then replay every request five
// times against the same const pack, and each answer text must match.
TEST(SolveEntry, ManyThreadsAtOnce) {
  const Pack pack = native_pack();
  // Each thread solves its own requests; the answers must equal those of a
  // single thread.
  auto request = [](int k) {
    // For request k: P is the text of 100+k, i is "0.0" followed by k%10, and t is the integer
    // k%30. For example, k=13 gives P "113", i "0.03" and t 13.
    return std::vector<NamedInput>{{"P", InputValue::text(std::to_string(100 + k))},
                                   {"i", InputValue::text("0.0" + std::to_string(k % 10))},
                                   {"t", InputValue::integer(k % 30)}};
  };
  constexpr int kRequests = 200;
  std::vector<std::string> expected;
  for (int k = 0; k < kRequests; ++k) expected.push_back(answer_json_text(engine_solve(pack, "t_value", request(k), {})));
  // Request 5 is P=105, i=0.05, t=5, which must solve. This guards against a run in which every
  // expected answer is a refusal.
  ASSERT_NE(expected[5].find("SOLVED"), std::string::npos);

  constexpr int kThreads = 8;
  // Each thread only increments its own slot, so the counters are never written by two threads.
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 5; ++round)
        for (int k = 0; k < kRequests; ++k) {
          // Shifting by 37·t starts each thread at a different request; for t=1, k=0 gives r=37.
          // The modulo still covers all 200 requests in every round.
          const int r = (k + t * 37) % kRequests;
          // Comparing the full JSON text compares every field of the answer, not just the outcome.
          if (answer_json_text(engine_solve(pack, "t_value", request(r), {})) != expected[r]) ++mismatches[t];
        }
    });
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace qv
