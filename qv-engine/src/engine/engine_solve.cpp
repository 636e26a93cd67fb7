#include "engine/engine_solve.hpp"

#include <cstdint>
#include <cstring>
#include <exception>

#include "engine/error_answers.hpp"
#include "text/echo_text.hpp"
#include "engine/solve_procedure.hpp"
#include "engine/solve_relation.hpp"
#include "engine/outcome.hpp"
#include "engine/spent_answer.hpp"
#include "py/work.hpp"

namespace qv {
namespace {

// Keys are a few dozen letters: compared by word loads rather than a call.
bool same_key(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 16 || n > 32) return a == b;
  auto word = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  const char* x = a.data();
  const char* y = b.data();
  return ((word(x) ^ word(y)) | (word(x + 8) ^ word(y + 8)) | (word(x + n - 16) ^ word(y + n - 16)) |
          (word(x + n - 8) ^ word(y + n - 8))) == 0;
}

void dispatch(Answer& out, const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
              const std::optional<std::string>& target) {
  // Procedures first: a key that is both is solved as the procedure.
  for (const Procedure& p : model.procedures)
    if (same_key(p.key, key)) return solve_found_procedure(out, model, p, key, inputs);
  for (const Relation& r : model.relations)
    if (r.key == key) {
      out = solve_relation(model, r, inputs, target);
      return;
    }
  std::string message = "unknown capability '";
  message.append(shorten_echo(key)).append("'");
  out = make_error_answer(Outcome::InvalidInput, message);
}

}  // namespace

void engine_solve_into(Answer& out, const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                       const std::optional<std::string>& target) {
  // The solver itself reports every refusal as an answer; what can still
  // escape is an allocation failure or an exception from a native entry.
  // Either way every field of `out` is set again.
  try {
    dispatch(out, model, key, inputs, target);
    // A step refused by the caller's work limit fails the solve wherever it
    // falls, which the solver would report as a defect; it is a budget stop.
    if (out.outcome == Outcome::InternalError && work_limit_passed()) out = budget_stop_answer();
  } catch (...) {
    try {
      out = internal_error_answer();
    } catch (...) {
      out = Answer();  // allocates nothing
      out.outcome = Outcome::InternalError;
    }
  }
}

Answer engine_solve(const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                    const std::optional<std::string>& target) {
  Answer answer = take_spent_answer();
  engine_solve_into(answer, model, key, inputs, target);
  return answer;
}

}  // namespace qv
