#pragma once
// Whether a question really asks for what one procedure gives: its target,
// the bonus that the asked words earn, and the doubts about the asked
// quantity.
#include <optional>
#include <span>
#include <string>

#include "ask/reader_index.hpp"
#include "ask/reading_state.hpp"
#include "ask/token.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

struct AskedCheck {
  std::optional<std::string> target;
  float bonus = 0.0f;
};

// Appends its doubts to the state, each at most once.
AskedCheck check_asked_quantity(const ReaderIndex& index, const Pack& model, const Procedure& procedure,
                                std::span<const Token> tokens, ReadingState& state);

// ln(N / 15 + 1) in single precision: the idf a word needs to count as
// significant for a model of N capabilities.
float significant_idf(std::size_t documents);

// A Word of at least two characters, each an upper-case letter or an ASCII
// digit ("NPV", "A1"); `needs_letter` also asks for one alphabetic character.
bool capitalised_word(const Token& t, bool needs_letter);

}  // namespace qv::ask
