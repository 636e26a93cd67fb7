#pragma once
// Reading a typed question for one procedure: which stated values go on
// which inputs, which required inputs are missing, which output is asked
// for, and what the reader could not read.
#include <span>

#include "ask/candidate.hpp"
#include "ask/reader_index.hpp"
#include "ask/reading_state.hpp"
#include "ask/token.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// Six stages on one ReadingState: "symbol = value", stated lists, free
// numbers placed by their words, choices, needs and optional inputs, the
// asked quantity. `tokens` are all tokens of the question. The score is
// left 0. Never fails.
Candidate read_procedure(const ReaderIndex& index, const Pack& model, const Procedure& procedure,
                         std::span<const Token> tokens);

// The stages one by one, in the order read_procedure runs them.
void read_symbol_values(const ReaderIndex& index, const Pack& model, const Procedure& procedure,
                        std::span<const Token> tokens, ReadingState& state);
void read_list_values(const Procedure& procedure, std::span<const Token> tokens, const ReaderIndex& index,
                      ReadingState& state);
void read_free_numbers(const ReaderIndex& index, const Pack& model, const Procedure& procedure,
                       std::span<const Token> tokens, ReadingState& state);
void read_choice_values(const Procedure& procedure, std::span<const Token> tokens, ReadingState& state);

// The list inputs ("vector", "matrix", "edges") without a placed value.
std::vector<const InputSpec*> open_list_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed);

// 1 plus the depth of the first element for an array (1 when empty); 0
// for anything else.
std::size_t nesting_depth(const JsonValue& value);

}  // namespace qv::ask
