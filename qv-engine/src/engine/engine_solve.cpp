#include "engine/engine_solve.hpp"

#include <exception>

#include "engine/error_answers.hpp"
#include "text/echo_text.hpp"
#include "engine/solve_procedure.hpp"
#include "engine/solve_relation.hpp"
#include "engine/outcome.hpp"
#include "py/work.hpp"

namespace qv {
namespace {

Answer dispatch(const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                const std::optional<std::string>& target) {
  // Procedures first: a key that is both is solved as the procedure.
  for (const Procedure& p : model.procedures)
    if (p.key == key) return solve_procedure(model, key, inputs, target);
  for (const Relation& r : model.relations)
    if (r.key == key) return solve_relation(model, r, inputs, target);
  std::string message = "unknown capability '";
  message.append(shorten_echo(key)).append("'");
  return make_error_answer(Outcome::InvalidInput, message);
}

}  // namespace

Answer engine_solve(const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                    const std::optional<std::string>& target) {
  // The solver itself reports every refusal as an answer; what can still
  // escape is an allocation failure or an exception from a native entry.
  try {
    Answer answer = dispatch(model, key, inputs, target);
    // A step refused by the caller's work limit fails the solve wherever it
    // falls, which the solver would report as a defect; it is a budget stop.
    if (answer.outcome == Outcome::InternalError && work_limit_passed()) return budget_stop_answer();
    return answer;
  } catch (...) {
    try {
      return internal_error_answer();
    } catch (...) {
      Answer bare;  // allocates nothing
      bare.outcome = Outcome::InternalError;
      return bare;
    }
  }
}

}  // namespace qv
