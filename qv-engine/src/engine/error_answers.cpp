#include "engine/error_answers.hpp"

#include "engine/status_code.hpp"

namespace qv {

Answer make_error_answer(std::string_view code, std::string_view message) {
  Answer a;
  a.outcome = code;
  a.message = message;
  return a;
}

Answer internal_error_answer() {
  return make_error_answer(status::kInternalError,
                           "Internal error: this is a defect in the engine, not a property of your question. "
                           "Please report it with the question.");
}

Answer reject_answer(const Procedure& procedure, const SiValues& si, std::string_view reason) {
  std::string message = procedure.name;
  message += ": ";
  message += reason;
  message += '.';
  Answer a = make_error_answer(status::kInvalidInput, message);
  a.si = si;
  a.solved_for = procedure.primary;
  return a;
}

}  // namespace qv
