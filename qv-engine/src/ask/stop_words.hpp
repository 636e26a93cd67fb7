/*
 * Holds the fixed list of question words that carry no meaning for finding a capability;
 * is_stop_word builds its lookup set from this array once and matches byte for byte.
 */
#pragma once
// The words that carry no meaning for finding a capability.
#include <array>
#include <string_view>

namespace qv::ask {

// All 110 slots are filled, so the size must change with the list. Both "whats" and "what's" are
// listed because matching is exact, and curly apostrophes are turned into "'" by the tokenizer's
// pre-pass first. Lead-in verbs such as "find" and "calculate" are here too, so they never count
// as context words.
inline constexpr std::array<std::string_view, 110> stop_words = {
    "a",        "an",      "the",     "of",       "in",      "on",     "at",       "to",      "for",
    "and",      "or",      "is",      "are",      "was",     "were",   "be",       "been",    "by",
    "with",     "from",    "as",      "that",     "this",    "these",  "those",    "it",      "its",
    "what",     "which",   "who",     "whom",     "find",    "compute", "calculate", "determine", "given",
    "give",     "using",   "use",     "how",      "does",    "do",     "if",       "when",    "where",
    "there",    "then",    "than",    "into",     "per",     "has",    "have",     "had",     "will",
    "would",    "can",     "could",   "should",   "must",    "we",     "you",      "your",    "our",
    "i",        "me",      "my",      "they",     "their",   "he",     "she",      "his",     "her",
    "them",     "so",      "such",    "each",     "any",     "all",    "some",     "about",   "after",
    "before",   "over",    "under",   "between",  "through", "during", "out",      "up",      "down",
    "off",      "not",     "no",      "only",     "also",    "very",   "just",     "please",  "evaluate",
    "obtain",   "get",     "whats",   "what's",   "let",     "suppose", "assume",  "consider", "value",
    "result",   "answer",
};

// Exact, byte for byte: no case folding, no normalising.
bool is_stop_word(std::string_view word);

}  // namespace qv::ask
