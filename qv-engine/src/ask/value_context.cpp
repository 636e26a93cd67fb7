/*
 * Gathers weighted words from both sides of a value token and scores them against a capability's
 * word set. Two bounded walks run outward from the value, one backwards and one forwards, and
 * visit() decides token by token whether each walk continues and appends the kept word parts.
 * context_similarity then sums the weights of matching distinct words, scaled by idf.
 */
#include "ask/value_context.hpp"

#include <algorithm>

#include "ask/asked_phrase.hpp"
#include "ask/index_words.hpp"
#include "ask/stop_words.hpp"

namespace qv::ask {

namespace {

struct Walk {
  std::size_t max_words;
  float near_weight;  // of the first `near_count` words
  std::size_t near_count;
  float far_weight;
};

// Whether the walk goes on past this token; appends a word token's parts.
bool visit(const Token& t, const Walk& walk, std::size_t& words, std::vector<ContextWord>& out) {
  // Numbers and lists belong to other values, so reaching one ends the walk.
  if (t.kind == TokenKind::Number || t.kind == TokenKind::List) return false;
  if (is_clause_mark(t) || t.lower == "and") return false;
  // Other symbols are passed over without counting toward max_words.
  if (t.kind == TokenKind::Symbol) return true;
  // The weight depends on how many words were counted before this one. With near_count 2, the
  // third word back gets 0.8.
  const float weight = words < walk.near_count ? walk.near_weight : walk.far_weight;
  ++words;
  for (std::string_view part : split_at(t.lower, '-')) {
    std::string w = normalize_word(without_apostrophes(part));
    // A part that is empty or a stop word adds nothing, but its token still counts toward
    // max_words.
    if (!w.empty() && !is_stop_word(w)) out.push_back({std::move(w), weight});
  }
  return words < walk.max_words;
}

}  // namespace

std::vector<ContextWord> context_words(std::span<const Token> tokens, std::size_t value, std::size_t extra) {
  std::vector<ContextWord> out;
  std::size_t words = 0;
  // The "i-- > 0" form walks from value-1 down to 0, and does nothing when value is 0.
  for (std::size_t i = value; i-- > 0;)
    if (!visit(tokens[i], {6, 1.0f, 2, 0.8f}, words, out)) break;
  words = 0;
  // The forward walk starts after the value and its `extra` tokens.
  for (std::size_t i = value + extra + 1; i < tokens.size(); ++i)
    if (!visit(tokens[i], {3, 1.5f, 1, 0.5f}, words, out)) break;
  return out;
}

float context_similarity(std::span<const ContextWord> context, const WordSet& words, const IdfMap& idf) {
  if (context.empty() || words.empty()) return 0.0f;
  float sum = 0.0f;
  WordSet counted;
  for (const ContextWord& c : context) {
    if (!words.contains(c.text) || !counted.insert(c.text).second) continue;
    const auto it = idf.find(c.text);
    // Idf is floored at 0.5, so a word with weight 1.5 and idf 0.2 adds 0.75, and one with idf 2
    // adds 3.
    const float factor = it == idf.end() ? 1.0f : std::max(it->second, 0.5f);
    sum += c.weight * factor;
  }
  return sum;
}

std::size_t count_common_words(const WordSet& a, const WordSet& b) {
  // An empty `b` returns 0 at once, without looking anything up.
  if (b.empty()) return 0;
  return static_cast<std::size_t>(std::count_if(a.begin(), a.end(), [&b](const std::string& w) { return b.contains(w); }));
}

}  // namespace qv::ask
