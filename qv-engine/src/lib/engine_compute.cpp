#include "lib/engine_compute.hpp"

#include <new>
#include <variant>

#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "engine/outcome.hpp"
#include "json/json.hpp"
#include "py/work.hpp"

namespace qv {

namespace {

thread_local std::optional<LastSolved> t_last_solved;

std::string unrecognized_format(const JsonParseError& error) {
  JsonObject members;
  members.emplace_back("outcome", JsonValue::string(std::string(outcome_code(Outcome::UnrecognizedFormat))));
  members.emplace_back("message", JsonValue::string("not a JSON request: " + error.message));
  return json_write(JsonValue::object(std::move(members)));
}

// A solved answer replaces the slot; any other outcome empties it. A request
// without a cache key can never be matched, so it leaves nothing to reuse.
void remember(const Answer& answer, const JsonValue& request, std::uint64_t steps) {
  t_last_solved.reset();
  if (answer.outcome != Outcome::Solved) return;
  std::optional<std::string> key = request_cache_key(request);
  if (!key) return;
  t_last_solved = LastSolved{answer, std::move(*key), steps};
}

}  // namespace

std::string engine_compute(const Pack& model, std::string_view request_text) {
  start_unlimited_work();
  try {
    auto parsed = json_parse(request_text);
    if (const auto* error = std::get_if<JsonParseError>(&parsed)) return unrecognized_format(*error);
    const JsonValue& request = std::get<JsonValue>(parsed);

    SolveArguments args = request_to_arguments(request);
    const std::uint64_t before = work_steps();
    Answer answer = engine_solve(model, args.key, args.inputs, args.target);
    const std::uint64_t steps = work_steps() - before;
    remember(answer, request, steps);
    return answer_json_text(answer);
  } catch (const std::bad_alloc&) {
    return std::string();  // the answer could not be written
  }
}

const std::optional<LastSolved>& last_solved() { return t_last_solved; }

}  // namespace qv
