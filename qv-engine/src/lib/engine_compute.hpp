#pragma once
// The engine's JSON entry for one computation: a request text in, an answer
// text out. A solved answer stays in the calling thread's `last_solved` slot
// so that the figures of the same request can reuse it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/answer.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv {

// The request stays with its answer as it was solved (its list and object
// inputs still in the arguments), and its cache key is written only when
// asked for: most solved requests are never followed by their figures.
// Not writing it for every solved request saves about 1.9k instructions a
// request of the generated stream (engine_compute_bench, one core, two runs
// each: EngineCompute 2.35, 2.39 -> 2.06, 2.09 us; GeneratedRequestStream
// 2.32, 2.32 -> 2.12, 2.12 us).
class LastSolved {
 public:
  LastSolved(Answer solved, std::uint64_t solve_steps) : answer(std::move(solved)), steps(solve_steps) {}

  Answer answer;             // outcome "SOLVED"
  std::uint64_t steps = 0;   // work steps the solve took

  // request_cache_key of the request it answers; nothing when it has none.
  const std::optional<std::string>& request_key() const;

  // The request the answer is for, with the arguments taken out of it.
  void keep_request(JsonValue&& request, SolveArguments&& args);

 private:
  mutable JsonValue request_;
  mutable SolveArguments args_;
  mutable bool key_written_ = false;
  mutable std::optional<std::string> key_;
};

// Never fails: a request that is not JSON is answered UNRECOGNIZED_FORMAT.
std::string engine_compute(const Pack& model, std::string_view request_text);

// The same answer text appended to `out`, so that a caller answering many
// requests reuses one buffer. Nothing is appended when the answer cannot be
// written.
void engine_compute(const Pack& model, std::string_view request_text, std::string& out);

// The calling thread's slot; empty until a computation is solved.
const std::optional<LastSolved>& last_solved();

}  // namespace qv
