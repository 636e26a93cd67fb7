#pragma once
// The clause of a question that asks for something, and the words of what
// it asks for: "What is the present value of the whole life annuity?" asks
// for "present value", qualified by "whole life annuity".
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "ask/token.hpp"
#include "ask/trim_question.hpp"

namespace qv::ask {

struct AskedWords {
  std::vector<std::string> head;       // lower case, no ASCII apostrophes, at most 8
  std::vector<std::string> qualifier;  // the same form, at most 6
};

inline constexpr std::size_t kMaxHeadWords = 8;
inline constexpr std::size_t kMaxQualifierWords = 6;

// From the last instruction word (or the first token) to the next sentence
// mark (or the end); (0, 0) for no tokens.
TokenRange asked_range(std::span<const Token> tokens);

// The head and qualifier words read from `start`, below min(end, size).
AskedWords asked_words(std::span<const Token> tokens, std::size_t start, std::size_t end);

// The head words of the question's asked phrase; empty for a question that
// states rather than asks.
std::vector<std::string> asked_phrase(std::span<const Token> tokens);

// A Symbol token among ".?!;".
bool is_sentence_mark(const Token& t);
// A Symbol token among ".?!;,".
bool is_clause_mark(const Token& t);

}  // namespace qv::ask
