#pragma once
// The steps of solving one procedure, each ending in a refusal or leaving
// its part of the working state. Used by solve_procedure only.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "engine/procedure_answer.hpp"
#include "pack/native.hpp"
#include "pack/pack.hpp"

namespace qv {

// The largest imaginary part, beside the real part's size (at least 1), that
// is still rounding: a value beyond it is complex, not real.
inline constexpr double kImaginaryTolerance = 1e-12;

// What one call has read so far.
struct ProcedureWork {
  ReadInputs read;  // si is filled once every input is read
  NativeArgs args;

  void clear() {
    read.si.clear();
    read.text_inputs.clear();
    args.clear();
  }
};

// Reads one given input into `work`, or refuses it.
std::optional<Answer> read_procedure_input(const Pack& model, const Procedure& procedure, std::string_view key,
                                           const NamedInput& input, ProcedureWork& work);

// "NEEDS_INPUT" naming every required input that was not given. Every input
// read has an entry in work.args under its declared symbol: with an entry
// for each declared input, none is missing and this need not be asked.
std::optional<Answer> missing_inputs_answer(const Procedure& procedure, std::string_view key,
                                            const ProcedureWork& work);

// The whole-number rule, then the conditions in declaration order.
std::optional<Answer> check_inputs(const Procedure& procedure, const ProcedureWork& work);

// The outputs through the model's native entry, or from the expressions.
// The native answer is built in `out` (finish_answer_in).
void compute_native(Answer& out, const Pack& model, const Procedure& procedure, std::string_view key,
                    const ProcedureWork& work);
Answer compute_expressions(const Pack& model, const Procedure& procedure, const ProcedureWork& work);

}  // namespace qv
