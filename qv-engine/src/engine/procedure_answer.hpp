#pragma once
// The answer of a procedure whose outputs were computed.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/answer.hpp"
#include "expr/symbol_values.hpp"
#include "pack/native.hpp"
#include "pack/pack.hpp"

namespace qv {

// The canonical unit of a kind; empty for "number" and for a name the Pack
// has no kind of.
std::string kind_unit(const Pack& pack, std::string_view kind_name);

// One OutputValue per pair, in order, with the unit of the kind of the first
// output spec of that symbol.
std::vector<OutputValue> collect_outputs(const Procedure& procedure, const Pack& pack,
                                         const std::vector<OutputPair>& pairs);

// What the solver read from the request, as finish_answer reports it.
struct ReadInputs {
  SiValues si;
  std::vector<std::string> numeric_names;  // in the order first given
  SymbolValues base_values;                // numeric input to base units
  std::unordered_map<std::string, std::string> text_inputs;
};

// "SOLVED" with the primary output's value when residual <= 1e-9, else
// "INTERNAL_ERROR" without value or values; the descriptive fields either way.
Answer finish_answer(const Procedure& procedure, std::vector<OutputValue> outputs, double residual,
                     const ReadInputs& read, const Pack& pack);

}  // namespace qv
