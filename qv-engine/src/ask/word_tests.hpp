#pragma once
// Small word tests of the readers: the words of a question, of a phrase, of
// a capability's name, and the inputs still open for a value.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/reader_index.hpp"
#include "ask/token.hpp"
#include "coerce/input_value.hpp"
#include "coerce/input_spec.hpp"

namespace qv::ask {

using WordSet = std::unordered_set<std::string>;
using PlacedValues = std::unordered_map<std::string, InputValue>;

// The lower-case parts of the Word tokens split at hyphens, apostrophes
// removed, in order.
std::vector<std::string> word_parts(std::span<const Token> tokens);

// The index words of a text of at least 3 characters, without hyphen, that
// are not generic nouns.
WordSet distinctive_words(std::string_view text);

// Adds the normalised word unless it is a stop word or a generic noun.
void add_content_word(WordSet& set, std::string_view word);

// The words of at least 3 characters that are neither stop words, generic
// nouns nor (when `excluded` is not empty) in `excluded`, in order.
std::vector<std::string> fresh_content_words(std::span<const std::string> words, const WordSet& excluded);

// The normalised parts of a word split at hyphens; empty parts stay.
std::vector<std::string> hyphen_parts(std::string_view word);

// The words of a phrase of the model data, hyphens and underscores read as
// blanks: "sum_insured" gives "sum", "insured".
std::vector<std::string> phrase_words(std::string_view text);

// Whether some field of document `doc` holds the word.
bool doc_has_word(std::span<const CapDoc> docs, std::size_t doc, const std::string& word);

// Inputs of type number or integer (or choice) without a placed value.
std::vector<const InputSpec*> open_number_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed);
std::vector<const InputSpec*> open_choice_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed);

bool is_number_type(InputType type);
bool is_generic_noun(std::string_view word);

// The parts of a text between `separator`s, empty ones included.
std::vector<std::string_view> split_at(std::string_view text, char separator);

// normalize_word of each non-empty part of the lower-cased symbol split at
// underscores.
std::vector<std::string> symbol_parts(std::string_view symbol);

// Index words of a text collected into a set.
WordSet index_word_set(std::string_view text);

}  // namespace qv::ask
