/*
 * Picks which output of a procedure a question asks for. The asked phrase's content words give a
 * key: the only word, or else the last one whose utf8_length is at least 2. With a key, outputs
 * are scored by how many content words their meaning and symbol words share, considering only
 * outputs that name the key when any do, and falling back to the procedure's own name. Without a
 * key, outputs are scored against every content word of the asked clause. A tie at the top gives
 * no answer.
 */
#include "ask/asked_target.hpp"

#include <algorithm>

#include "ask/asked_phrase.hpp"
#include "ask/index_words.hpp"
#include "ask/model_text_words.hpp"
#include "ask/question_chars.hpp"
#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/value_context.hpp"
#include "ask/word_tests.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

bool keep_content_word(const std::string& w) { return !is_stop_word(w) && !is_generic_noun(w); }

struct OutputWords {
  WordSet words;
  // Points into the OutputSpec it was built from, which must outlive it.
  const std::string* symbol;
};

OutputWords output_words(const OutputSpec& o) {
  OutputWords out{model_text_word_set(o.meaning), &o.symbol};
  for (std::string& part : symbol_parts(o.symbol)) out.words.insert(std::move(part));
  out.words.insert(normalize_word(lower_case(o.symbol)));
  return out;
}

// The last head word of the asked phrase of a text read from its start.
std::optional<std::string> last_head_word(const std::string& text) {
  const std::vector<Token>& tokens = model_text_tokens(text);
  const AskedWords words = asked_words(tokens, 0, tokens.size());
  if (words.head.empty()) return std::nullopt;
  return words.head.back();
}

// An output names the key when its meaning's last head word, or one underscore-separated part of
// its lower-cased symbol, normalises to it.
bool names_key(const OutputSpec& o, const std::string& key) {
  const std::optional<std::string> head = last_head_word(o.meaning);
  if (head && normalize_word(*head) == key) return true;
  const std::string lower = lower_case(o.symbol);
  for (std::string_view part : split_at(lower, '_'))
    if (normalize_word(part) == key) return true;
  return false;
}

// Used when no considered output's words hold the key: a procedure whose name ends in the key
// yields its primary output if that is one of its outputs, or else its only output.
std::optional<std::string> by_name(const Procedure& p, const std::string& key) {
  const std::optional<std::string> head = last_head_word(p.name);
  if (!head || normalize_word(*head) != key || p.outputs.empty()) return std::nullopt;
  for (const OutputSpec& o : p.outputs)
    if (o.symbol == p.primary) return p.primary;
  if (p.outputs.size() == 1) return p.outputs.front().symbol;
  return std::nullopt;
}

std::optional<std::string> by_key(const Procedure& p, const std::string& key, const std::vector<std::string>& content) {
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < p.outputs.size(); ++k)
    if (names_key(p.outputs[k], key)) order.push_back(k);
  if (order.empty())
    for (std::size_t k = 0; k < p.outputs.size(); ++k) order.push_back(k);
  std::vector<std::pair<std::size_t, const std::string*>> kept;  // (shared count, symbol)
  for (std::size_t k : order) {
    const OutputWords ow = output_words(p.outputs[k]);
    // Outputs whose words lack the key drop out however many other content words they share.
    if (!ow.words.contains(key)) continue;
    const auto shared = std::count_if(content.begin(), content.end(), [&ow](const std::string& w) { return ow.words.contains(w); });
    kept.emplace_back(static_cast<std::size_t>(shared), ow.symbol);
  }
  if (kept.empty()) return by_name(p, key);
  std::size_t best = 0;
  for (const auto& [count, symbol] : kept) best = std::max(best, count);
  const std::string* found = nullptr;
  // Example: content {present, value} gives counts 2 and 1 for outputs worded {present, value} and
  // {future, value}, so the first wins; two outputs at 2 give nothing.
  for (const auto& [count, symbol] : kept) {
    if (count != best) continue;
    if (found) return std::nullopt;
    found = symbol;
  }
  return *found;
}

std::optional<std::string> by_range(const Procedure& p, std::span<const Token> tokens) {
  const TokenRange r = asked_range(tokens);
  WordSet range;
  for (std::size_t i = r.start; i < r.end && i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word) continue;
    std::string w = normalize_word(without_apostrophes(tokens[i].lower));
    if (keep_content_word(w)) range.insert(std::move(w));
  }
  if (p.outputs.empty()) return std::nullopt;
  std::vector<std::pair<std::size_t, const std::string*>> counts;
  for (const OutputSpec& o : p.outputs) {
    WordSet words = model_text_word_set(o.meaning);
    words.insert(normalize_word(lower_case(o.symbol)));
    counts.emplace_back(count_common_words(range, words), &o.symbol);
  }
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (counts.front().first == 0) return std::nullopt;
  if (counts.size() > 1 && counts[1].first == counts.front().first) return std::nullopt;
  return *counts.front().second;
}

}  // namespace

std::vector<std::string> asked_content_words(std::span<const Token> tokens) {
  std::vector<std::string> out;
  auto keep = [&out](std::string w) {
    if (keep_content_word(w)) out.push_back(std::move(w));
  };
  for (const std::string& head : asked_phrase(tokens)) {
    keep(normalize_word(head));
    // A hyphenated head word is kept whole and then followed by each nonempty part, each
    // normalised and filtered on its own.
    if (head.find('-') == std::string::npos) continue;
    for (std::string_view part : split_at(head, '-'))
      if (!part.empty()) keep(normalize_word(part));
  }
  return out;
}

std::optional<std::string> asked_target(const Procedure& p, std::span<const Token> tokens) {
  const std::vector<std::string> content = asked_content_words(tokens);
  std::optional<std::string> key;
  // With several content words, a later qualifying word replaces an earlier one, so the last one
  // is the key; with none, the key stays empty and by_range decides.
  if (content.size() == 1) {
    key = content.front();
  } else {
    for (const std::string& w : content)
      if (utf8_length(w) >= 2) key = w;
  }
  if (!key) return by_range(p, tokens);
  return by_key(p, *key, content);
}

}  // namespace qv::ask
