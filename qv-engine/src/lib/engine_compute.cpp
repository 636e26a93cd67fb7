#include "lib/engine_compute.hpp"

#include <new>
#include <utility>
#include <variant>

#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/plain_request.hpp"
#include "engine/request_values.hpp"
#include "engine/spent_answer.hpp"
#include "engine/outcome.hpp"
#include "json/json.hpp"
#include "py/work.hpp"

namespace qv {

namespace {

thread_local std::optional<LastSolved> t_last_solved;

void write_unrecognized_format(std::string& out, const JsonParseError& error) {
  out += "{\"outcome\":";
  json_write_string_to(out, outcome_code(Outcome::UnrecognizedFormat));
  out += ",\"message\":";
  json_write_string_to(out, "not a JSON request: " + error.message);
  out += '}';
}

// A solved answer replaces the slot; any other outcome empties it. A request
// without a cache key can never be matched, so it leaves nothing to reuse.
// The answer has been written by now: it moves into the slot, uncopied.
// The answer replaced, and one never kept, go back to the solver for their
// storage. `write_key` appends the request's cache key to its argument, or
// gives false when it has none.
template <class WriteKey>
void remember(Answer&& answer, std::uint64_t steps, WriteKey write_key) {
  if (answer.outcome != Outcome::Solved) {
    t_last_solved.reset();
    give_back_spent_answer(std::move(answer));
    return;
  }
  if (!t_last_solved) {
    std::string key;
    if (!write_key(key)) return give_back_spent_answer(std::move(answer));
    t_last_solved.emplace(LastSolved{std::move(answer), std::move(key), steps});
    return;
  }
  // The slot's key text is reused as the buffer of the new one.
  LastSolved& slot = *t_last_solved;
  slot.request_key.clear();
  if (!write_key(slot.request_key)) {
    t_last_solved.reset();
    give_back_spent_answer(std::move(answer));
    return;
  }
  give_back_spent_answer(std::move(slot.answer));
  slot.answer = std::move(answer);
  slot.steps = steps;
}

void write_answer(std::string& out, const Answer& answer) {
  const std::size_t start = out.size();
  try {
    write_answer_json(out, answer);
  } catch (const std::bad_alloc&) {
    out.resize(start);  // the answer could not be written
  }
}

// The request read without a JSON tree, into storage kept for the next one.
thread_local PlainRequest t_plain_request;

void compute_plain(std::string& out, const Pack& model, const PlainRequest& request) {
  const std::uint64_t before = work_steps();
  Answer answer = engine_solve(model, request.args.key, request.args.inputs, request.args.target);
  const std::uint64_t steps = work_steps() - before;
  write_answer(out, answer);
  remember(std::move(answer), steps, [&](std::string& key) {
    try {
      key.append(request.cache_key);
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  });
}

void compute_into(std::string& out, const Pack& model, std::string_view request_text) {
  if (read_plain_request(request_text, t_plain_request)) return compute_plain(out, model, t_plain_request);
  auto parsed = json_parse(request_text);
  if (const auto* error = std::get_if<JsonParseError>(&parsed)) return write_unrecognized_format(out, *error);
  JsonValue& request = std::get<JsonValue>(parsed);

  // List and object inputs move out of the request while it is solved and
  // back for its cache key: a refused long list is walked once.
  SolveArguments args = take_request_arguments(request);
  const std::uint64_t before = work_steps();
  Answer answer = engine_solve(model, args.key, args.inputs, args.target);
  const std::uint64_t steps = work_steps() - before;
  if (answer.outcome == Outcome::Solved) restore_request_inputs(request, args);

  write_answer(out, answer);
  remember(std::move(answer), steps, [&](std::string& key) { return write_request_cache_key(key, request); });
}

}  // namespace

void engine_compute(const Pack& model, std::string_view request_text, std::string& out) {
  start_unlimited_work();
  const std::size_t start = out.size();
  try {
    compute_into(out, model, request_text);
  } catch (const std::bad_alloc&) {
    out.resize(start);  // the answer could not be written
  }
}

std::string engine_compute(const Pack& model, std::string_view request_text) {
  std::string out;
  out.reserve(128);
  engine_compute(model, request_text, out);
  return out;
}

const std::optional<LastSolved>& last_solved() { return t_last_solved; }

}  // namespace qv
