#pragma once
// Small tests on tokens and texts that the documented-form matching uses.
#include <span>
#include <string>
#include <string_view>

#include "ask/token.hpp"

namespace qv::ask {

// A Word, not a stop word, of fewer than three characters or with an upper
// case letter after its first ("i", "PV", "EPV", "TVaR"): such a word is
// compared by its exact raw text.
bool symbol_like_word(const Token& token);

// The text without its white-space characters.
std::string strip_white_space(std::string_view text);

// Whether two sequences of the same length say the same thing: Number pairs
// by close values, every other pair by equal raw texts.
bool same_token_sequence(std::span<const Token> a, std::span<const Token> b);

// Relative closeness: both finite and |a - b| <= tolerance * max(|a|, |b|, 1e-300).
bool close_values(double a, double b, double tolerance = 1e-9);

}  // namespace qv::ask
