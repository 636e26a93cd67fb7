#pragma once
// Capabilities for a few typed words, as the JSON array of search results.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ask/rank_capabilities.hpp"
#include "ask/reader_index.hpp"

namespace qv::ask {

// Characters of a query that are read, words used, and characters a snippet keeps.
inline constexpr std::size_t kMaxQueryChars = 200;
inline constexpr std::size_t kMaxQueryWords = 12;
inline constexpr std::size_t kSnippetChars = 160;

// One group per search word that is not a closed stop word, then one per
// hyphen piece of at least two bytes. The last word is open (may be
// unfinished) unless the text ends in white space.
std::vector<TermGroup> search_groups(const ReaderIndex& index, std::string_view query);

// A result's score as printed: rounded to three decimals, halves away from zero.
double printed_score(float score);

// The compact JSON array of at most `limit` results, best first: "key",
// "name", "kind", "topic", "score" (three decimals) and "snippet". Never
// fails; "[]" when nothing matches. Invalid UTF-8 reads as U+FFFD.
std::string search_capabilities(const ReaderIndex& index, std::string_view query, std::size_t limit);

}  // namespace qv::ask
