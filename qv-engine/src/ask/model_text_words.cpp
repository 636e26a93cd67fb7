/*
 * Keeps, per thread, a map from a model text to four cuts of it: tokens, words, word set and
 * distinctive words. Each accessor fills only its own cut the first time it is asked for, then
 * returns a reference into the map. All four reach the same entry through cut_of.
 * start_model_text_question is the only place that empties the map, so it must run while no
 * returned reference is held.
 */
#include "ask/model_text_words.hpp"

#include <optional>
#include <unordered_map>

#include "ask/index_words.hpp"
#include "ask/tokenize_question.hpp"

namespace qv::ask {

namespace {

// Each form is cut the first time it is asked for.
struct Cut {
  std::optional<std::vector<Token>> tokens;
  std::optional<std::vector<std::string>> words;
  std::optional<WordSet> word_set;
  std::optional<WordSet> distinctive;
};

// Node-based: a reference to an entry survives the insertion of others.
std::unordered_map<std::string, Cut>& memo() {
  thread_local std::unordered_map<std::string, Cut> m;
  return m;
}

// operator[] inserts an empty Cut for a text not yet seen, so the first call for any text creates
// its entry with every cut unset.
Cut& cut_of(const std::string& text) { return memo()[text]; }

}  // namespace

const std::vector<Token>& model_text_tokens(const std::string& text) {
  Cut& c = cut_of(text);
  if (!c.tokens) c.tokens = tokenize_question(text);
  return *c.tokens;
}

const std::vector<std::string>& model_text_words(const std::string& text) {
  Cut& c = cut_of(text);
  if (!c.words) c.words = index_words(text);
  return *c.words;
}

const WordSet& model_text_word_set(const std::string& text) {
  Cut& c = cut_of(text);
  if (!c.word_set) c.word_set = index_word_set(text);
  return *c.word_set;
}

const WordSet& model_text_distinctive_words(const std::string& text) {
  Cut& c = cut_of(text);
  if (!c.distinctive) c.distinctive = distinctive_words(text);
  return *c.distinctive;
}

void start_model_text_question() {
  // The map is cleared only past the limit, so one model's texts stay cut across questions. A
  // clear drops every entry at once, and any reference handed out before it would dangle.
  if (memo().size() > kModelTextMemoLimit) memo().clear();
}

}  // namespace qv::ask
