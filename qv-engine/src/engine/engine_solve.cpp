#include "engine/engine_solve.hpp"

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

void dispatch(Answer& out, const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
              const std::optional<std::string>& target) {
  // Procedures first: a key that is both is solved as the procedure.
  for (const Procedure& p : model.procedures)
    if (p.key == key) return solve_found_procedure(out, model, p, key, inputs);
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
