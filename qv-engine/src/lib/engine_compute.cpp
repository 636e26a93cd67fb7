#include "lib/engine_compute.hpp"

#include <new>
#include <utility>
#include <variant>

#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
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

void write_answer(std::string& out, const Answer& answer) {
  const std::size_t start = out.size();
  try {
    write_answer_json(out, answer);
  } catch (const std::bad_alloc&) {
    out.resize(start);  // the answer could not be written
  }
}

// Empties the slot unless dismissed: while an answer is built in the slot,
// the slot does not hold what it claims.
class SlotGuard {
 public:
  SlotGuard() = default;
  SlotGuard(const SlotGuard&) = delete;
  SlotGuard& operator=(const SlotGuard&) = delete;
  ~SlotGuard() {
    if (armed_) t_last_solved.reset();
  }
  void dismiss() { armed_ = false; }

 private:
  bool armed_ = true;
};

// The request's cache key written over `key`; false when it has none. The
// request's list and object inputs go back from the arguments first.
bool set_cache_key(std::string& key, JsonValue& request, SolveArguments& args) {
  restore_request_inputs(request, args);
  key.clear();
  return write_request_cache_key(key, request);
}

// A solved answer stays in the slot with its request's cache key; any other
// outcome empties it. A request without a cache key can never be matched, so
// it leaves nothing to reuse. An answer not kept goes back to the solver for
// its storage.
void settle_slot(bool built_in_slot, std::uint64_t steps, JsonValue& request, SolveArguments& args) {
  if (!built_in_slot) {
    Answer& answer = spent_answer();
    std::string key;
    if (answer.outcome != Outcome::Solved || !set_cache_key(key, request, args)) return trim_spent_answer();
    t_last_solved.emplace(LastSolved{std::move(answer), std::move(key), steps});
    return;
  }
  LastSolved& slot = *t_last_solved;
  if (slot.answer.outcome == Outcome::Solved && set_cache_key(slot.request_key, request, args)) {
    slot.steps = steps;
    return;
  }
  give_back_spent_answer(std::move(slot.answer));
  t_last_solved.reset();
}

// Solves, writes the answer and settles the slot. The answer is built where
// it will stay: in the slot when the slot holds an answer (a solved request
// mostly follows a solved one), else in the thread's spent answer; so the
// answer is never moved, and its texts keep their storage from one request
// to the next.
void answer_request(std::string& out, const Pack& model, JsonValue& request) {
  // List and object inputs move out of the request while it is solved and
  // back for its cache key: a refused long list is walked once.
  SolveArguments args = take_request_arguments(request);
  const bool in_slot = t_last_solved.has_value();
  Answer& answer = in_slot ? t_last_solved->answer : spent_answer();
  SlotGuard guard;
  const std::uint64_t before = work_steps();
  engine_solve_into(answer, model, args.key, args.inputs, args.target);
  const std::uint64_t steps = work_steps() - before;
  write_answer(out, answer);
  settle_slot(in_slot, steps, request, args);
  guard.dismiss();
}

void compute_into(std::string& out, const Pack& model, std::string_view request_text) {
  auto parsed = json_parse(request_text);
  if (const auto* error = std::get_if<JsonParseError>(&parsed)) return write_unrecognized_format(out, *error);
  answer_request(out, model, std::get<JsonValue>(parsed));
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
