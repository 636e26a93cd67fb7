#pragma once
// The answers of a refusal: an outcome and a message, and for a refusal made
// by a procedure once its inputs are read, its name and what was read.
#include <string_view>

#include "engine/answer.hpp"
#include "pack/procedure.hpp"

namespace qv {

// Every field but the outcome and the message in its empty state.
Answer make_error_answer(Outcome code, std::string_view message);

// The answer to a fault of the engine or of the model's native entry.
Answer internal_error_answer();

// The answer to a solve stopped by a work-step limit its caller set: the
// caller asked for the stop, so it is no defect of the engine.
Answer budget_stop_answer();

// "INVALID_INPUT" with "{procedure name}: {reason}.", the si read so far and
// the procedure's primary symbol as solved_for.
Answer reject_answer(const Procedure& procedure, const SiValues& si, std::string_view reason);

}  // namespace qv
