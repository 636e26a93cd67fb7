#pragma once
// The words written around a stated value, and how well they describe one
// input or output.
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/token.hpp"
#include "ask/word_tests.hpp"

namespace qv::ask {

struct ContextWord {
  std::string text;  // normalised
  float weight = 0.0f;
  friend bool operator==(const ContextWord&, const ContextWord&) = default;
};

using IdfMap = std::unordered_map<std::string, float>;

// Up to 6 words before the value (nearest first, 1.0 for the two nearest,
// 0.8 further back), then up to 3 after it (1.5 for the first, 0.5 later),
// each walk stopping at a number, a list, a clause mark or "and". `extra`
// tokens after the value belong to it (a "%" or a unit).
std::vector<ContextWord> context_words(std::span<const Token> tokens, std::size_t value, std::size_t extra);

// The sum of weight x max(idf, 0.5) (1.0 for a word without idf) over the
// distinct context words in the set, each counted at its first occurrence.
float context_similarity(std::span<const ContextWord> context, const WordSet& words, const IdfMap& idf);

// Members of `a` that `b` holds.
std::size_t count_common_words(const WordSet& a, const WordSet& b);

}  // namespace qv::ask
