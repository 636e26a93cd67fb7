#pragma once
// The answer of a procedure whose outputs were computed.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/answer.hpp"
#include "expr/symbol_values.hpp"
#include "pack/native.hpp"
#include "pack/pack.hpp"

namespace qv {

// The declared input `symbol` of the procedure; null when it has none.
const InputSpec* find_input_spec(const Procedure& procedure, std::string_view symbol);

// One OutputValue per pair, in order, with the unit of the kind of the first
// output spec of that symbol.
std::vector<OutputValue> collect_outputs(const Procedure& procedure, const Pack& pack,
                                         const std::vector<OutputPair>& pairs);

// What the solver read from the request, as finish_answer reports it. An
// input given twice keeps its first place and its last value.
struct ReadInputs {
  SiValues si;  // each numeric input in base units, in the order first given
  std::vector<std::pair<std::string, std::string>> text_inputs;  // in the order first given
};

// Sets the value of `name`, appended when it is not there yet.
void set_read_value(SiValues& values, std::string_view name, double value);
void set_read_text(std::vector<std::pair<std::string, std::string>>& texts, std::string_view name,
                   std::string_view text);
// The numeric inputs by symbol, as the expression evaluator reads them.
SymbolValues read_symbol_values(const ReadInputs& read);

// "SOLVED" with the primary output's value when residual <= 1e-9, else
// "INTERNAL_ERROR" without value or values; the descriptive fields either way.
Answer finish_answer(const Procedure& procedure, std::vector<OutputValue> outputs, double residual,
                     const ReadInputs& read, const Pack& pack);
// The same answer with the outputs collected from `pairs` as collect_outputs
// collects them, built in `a`: every field is set, and a text or list that
// already holds what it should keeps its storage untouched (an answer is
// usually built where the last one of the same procedure was).
void finish_answer_in(Answer& a, const Procedure& procedure, std::vector<OutputPair>&& pairs, double residual,
                      const ReadInputs& read, const Pack& pack);
// finish_answer_in on an answer the thread has spent (engine/spent_answer.hpp).
Answer finish_answer_of_pairs(const Procedure& procedure, std::vector<OutputPair>&& pairs, double residual,
                              const ReadInputs& read, const Pack& pack);

}  // namespace qv
