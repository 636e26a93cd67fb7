#pragma once
// One search word widened into the vocabulary words it may mean: itself,
// longer words it begins, and near misspellings.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "ask/rank_capabilities.hpp"

namespace qv::ask {

// Expansions kept per word, and characters the edit distance looks at.
inline constexpr std::size_t kMaxExpansions = 40;
inline constexpr std::size_t kEditDistanceChars = 40;

// At most 40 terms, by weight (highest first), then term. `open`: the word
// may still be unfinished, so its prefix matches weigh more.
TermGroup expand_query_word(std::span<const std::string> vocab, std::string_view word, bool open);

// The Levenshtein distance of `a` and `b` when it is at most `max_distance`;
// a larger value once every entry of a row exceeds it.
std::size_t bounded_edit_distance(std::u32string_view a, std::u32string_view b, std::size_t max_distance);

}  // namespace qv::ask
