/*
 * Builds refusal answers: each starts from a default Answer with only the outcome and message set,
 * and reject_answer also carries the si values read so far and the primary symbol.
 */
#include "engine/error_answers.hpp"

#include "engine/outcome.hpp"

namespace qv {

Answer make_error_answer(Outcome code, std::string_view message) {
  Answer a;
  a.outcome = code;
  a.message = message;
  return a;
}

Answer internal_error_answer() {
  return make_error_answer(Outcome::InternalError,
                           "Internal error: this is a defect in the engine, not a property of your question. "
                           "Please report it with the question.");
}

Answer budget_stop_answer() {
  return make_error_answer(Outcome::OutOfScope,
                           "The computation was stopped: it needed more work than the limit set for it.");
}

// A procedure named Area refusing for "width must be positive" gives "Area: width must be
// positive."
Answer reject_answer(const Procedure& procedure, const SiValues& si, std::string_view reason) {
  std::string message = procedure.name;
  message += ": ";
  message += reason;
  message += '.';
  Answer a = make_error_answer(Outcome::InvalidInput, message);
  a.si = si;
  a.solved_for = procedure.primary;
  return a;
}

}  // namespace qv
