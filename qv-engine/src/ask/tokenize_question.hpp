#pragma once
// Cuts any text into word, number, list and symbol tokens. Never fails; the
// work is bounded whatever the length of the text.
#include <cstddef>
#include <string_view>
#include <vector>

#include "ask/token.hpp"

namespace qv::ask {

// Characters (Unicode scalar values) read from a text; the rest is dropped.
inline constexpr std::size_t kMaxQuestionChars = 2000;
// Tokens made from one text; the rest of the text is ignored.
inline constexpr std::size_t kMaxQuestionTokens = 400;

// Invalid UTF-8 reads as U+FFFD.
std::vector<Token> tokenize_question(std::string_view text);

}  // namespace qv::ask
