#pragma once
// The engine's JSON entry for one computation: a request text in, an answer
// text out. A solved answer stays in the calling thread's `last_solved` slot
// so that the figures of the same request can reuse it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.hpp"
#include "pack/pack.hpp"

namespace qv {

// The cache key is written with every solved answer: the desktop asks for
// the figures of each solved answer next, on the same thread.
struct LastSolved {
  Answer answer;             // outcome "SOLVED"
  std::string request_key;   // request_cache_key of the request it answers
  std::uint64_t steps = 0;   // work steps the solve took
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
