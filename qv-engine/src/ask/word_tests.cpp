/*
 * Supplies the shared word helpers of the question readers: splitting text at separators,
 * normalising words and filtering them against the stop-word and generic-noun tables, building
 * word sets from index_words, and listing the inputs of a given type that have no placed value
 * yet. The functions build new containers from their arguments and keep no state between calls.
 * The open-input helpers return pointers into the caller's `inputs` span, in its order, so the
 * pointers are valid only while that storage lives.
 */
#include "ask/word_tests.hpp"

#include <algorithm>

#include "ask/index_words.hpp"
#include "ask/question_chars.hpp"
#include "ask/reader_words.hpp"
#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

std::vector<std::string_view> split_at(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    // Every separator ends a part, so "a--b" gives "a", "", "b", a trailing separator gives a
    // trailing empty part, and "" gives one empty part.
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool is_number_type(InputType type) { return type == InputType::Number || type == InputType::Integer; }

bool is_generic_noun(std::string_view word) { return in_table(generic_nouns, word); }

std::vector<std::string> word_parts(std::span<const Token> tokens) {
  std::vector<std::string> parts;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    // Empty pieces are dropped, so "-x" gives just "x".
    for (std::string_view piece : split_at(t.lower, '-'))
      if (!piece.empty()) parts.push_back(without_apostrophes(piece));
  }
  return parts;
}

WordSet distinctive_words(std::string_view text) {
  WordSet out;
  for (std::string& w : index_words(text))
    if (utf8_length(w) >= 3 && w.find('-') == std::string::npos && !is_generic_noun(w)) out.insert(std::move(w));
  return out;
}

void add_content_word(WordSet& set, std::string_view word) {
  std::string w = normalize_word(word);
  // The tables are checked against the normalised form, not the word as given.
  if (!is_stop_word(w) && !is_generic_noun(w)) set.insert(std::move(w));
}

std::vector<std::string> fresh_content_words(std::span<const std::string> words, const WordSet& excluded) {
  std::vector<std::string> out;
  for (const std::string& w : words) {
    if (utf8_length(w) < 3 || is_stop_word(w) || is_generic_noun(w)) continue;
    // An empty `excluded` skips the hash lookup entirely.
    if (!excluded.empty() && excluded.contains(w)) continue;
    out.push_back(w);
  }
  return out;
}

std::vector<std::string> hyphen_parts(std::string_view word) {
  std::vector<std::string> out;
  // Empty parts are kept so the output stays aligned with the hyphen-separated pieces of the word.
  for (std::string_view part : split_at(word, '-')) out.push_back(normalize_word(part));
  return out;
}

std::vector<std::string> phrase_words(std::string_view text) {
  std::string lower = to_lower_full(text);
  // The tokenizer keeps "_" and a hyphen before a letter inside a word, so both are replaced with
  // blanks first, which lets "sum_insured" split into two Word tokens.
  std::replace(lower.begin(), lower.end(), '-', ' ');
  std::replace(lower.begin(), lower.end(), '_', ' ');
  return word_parts(tokenize_question(lower));
}

bool doc_has_word(std::span<const CapDoc> docs, std::size_t doc, const std::string& word) {
  for (const DocField& f : docs[doc].fields)
    if (!f.words.empty() && f.words.contains(word)) return true;
  return false;
}

namespace {

template <class Test>
std::vector<const InputSpec*> open_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed, Test test) {
  std::vector<const InputSpec*> out;
  for (const InputSpec& in : inputs)
    if (test(in) && !placed.contains(in.symbol)) out.push_back(&in);
  return out;
}

}  // namespace

std::vector<const InputSpec*> open_number_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed) {
  return open_inputs(inputs, placed, [](const InputSpec& in) { return is_number_type(in.type); });
}

std::vector<const InputSpec*> open_choice_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed) {
  return open_inputs(inputs, placed, [](const InputSpec& in) { return in.type == InputType::Choice; });
}

std::vector<std::string> symbol_parts(std::string_view symbol) {
  std::vector<std::string> out;
  const std::string lower = lower_case(symbol);
  for (std::string_view part : split_at(lower, '_'))
    if (!part.empty()) out.push_back(normalize_word(part));
  return out;
}

WordSet index_word_set(std::string_view text) {
  std::vector<std::string> words = index_words(text);
  // Duplicate index words collapse into a single entry.
  return WordSet(std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
}

}  // namespace qv::ask
