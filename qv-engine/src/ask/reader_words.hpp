#pragma once
// The fixed word tables of the question reader. Every table is compared by
// exact bytes with a lower-case word.
#include <array>
#include <span>
#include <string_view>

namespace qv::ask {

// Words that start the asked clause of a question.
inline constexpr std::array<std::string_view, 14> instruction_words = {
    "what", "find", "give", "which", "state", "obtain", "compute", "express", "predict", "estimate",
    "evaluate", "calculate", "determine", "how"};

// First words that make a question without instruction word a statement.
inline constexpr std::array<std::string_view, 50> non_question_words = {
    "verify", "check", "show", "prove", "decide", "test", "confirm", "is", "are", "does",
    "do", "can", "will", "would", "should", "could", "if", "given", "suppose", "assume",
    "consider", "let", "use", "using", "with", "for", "in", "a", "an", "there",
    "we", "i", "you", "they", "it", "here", "this", "that", "these", "those",
    "imagine", "assess", "tell", "say", "on", "at", "after", "when", "two", "three"};

// Passed over before the first head word of an asked phrase.
inline constexpr std::array<std::string_view, 29> asked_fillers = {
    "a", "is", "an", "be", "are", "was", "the", "its", "new", "were", "this", "that", "will", "much", "many",
    "their", "these", "would", "value", "exact", "total", "values", "needed", "required", "expected",
    "resulting", "numerical", "approximate", "corresponding"};

// End the head of an asked phrase once it has a word.
inline constexpr std::array<std::string_view, 55> boundary_words = {
    "given", "with", "when", "if", "where", "using", "that", "which", "whose", "assuming", "for",
    "from", "of", "in", "at", "to", "by", "on", "after", "before", "under", "between",
    "while", "as", "than", "and", "or", "is", "are", "was", "were", "be", "will",
    "does", "do", "would", "should", "can", "could", "must", "has", "have", "had", "about",
    "around", "over", "across", "among", "within", "per", "versus", "vs", "into", "onto", "through"};

// Lead from the head of an asked phrase to its qualifier.
inline constexpr std::array<std::string_view, 5> link_words = {"of", "in", "for", "about", "around"};

// Passed over inside a qualifier.
inline constexpr std::array<std::string_view, 10> qualifier_fillers = {"a", "an", "of", "the", "its",
                                                                       "for", "this", "each", "these", "their"};

// Words that describe any stated data or any result, and so say nothing
// about which input or output is meant.
inline constexpr std::array<std::string_view, 26> generic_nouns = {
    "set", "data", "list", "item", "value", "given", "score", "point", "these", "those", "above", "below",
    "entry", "group", "sample", "number", "series", "result", "figure", "record", "dataset", "reading",
    "following", "collection", "observation", "measurement"};

// Words that ask for arithmetic on quantities.
inline constexpr std::array<std::string_view, 30> operator_words = {
    "divided", "divide", "ratio", "times", "plus", "minus", "multiplied", "multiply", "product", "squared",
    "square", "root", "twice", "double", "triple", "half", "adding", "add", "subtract", "subtracting",
    "difference", "quotient", "reciprocal", "inverse", "percent", "percentage", "fraction", "proportion",
    "total", "combined"};

// Words that change the meaning of a question in a way the reader does not read.
inline constexpr std::array<std::string_view, 27> meaning_changing_words = {
    "no", "not", "nor", "cant", "dont", "isnt", "wont", "omit", "never", "arent", "except", "ignore",
    "rather", "cannot", "doesnt", "without", "neither", "instead", "neglect", "ignoring", "shouldnt",
    "omitting", "excluding", "clockwise", "neglecting", "anticlockwise", "counterclockwise"};

// Whether the table holds the word, byte for byte.
bool in_table(std::span<const std::string_view> table, std::string_view word);

}  // namespace qv::ask
