/*
 * Answers a typed search with a JSON array of capabilities. The query is cut to 200 code points
 * and split into words, and each word is expanded against the index vocabulary into a term group.
 * rank_capabilities ranks documents from these groups, and add_bonuses raises scores for covered
 * name words and for matching key or name text. The ranked list then passes through sort_ranked,
 * and the top results are written out with a snippet chosen by the same expanded terms.
 */
#include "ask/capability_search.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "ask/expand_query_word.hpp"
#include "ask/index_words.hpp"
#include "ask/question_chars.hpp"
#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"
#include "json/json.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

// Name-word coverage is scaled by 3 and an exact key match adds 10. Otherwise, a name containing
// the query text adds 3 when the query has at least 3 characters.
constexpr float kFuzzyNameWeight = 3.0f;
constexpr float kKeyBonus = 10.0f;
constexpr float kNameTextBonus = 3.0f;
constexpr std::size_t kNameTextMinChars = 3;

struct QueryText {
  std::string text;  // its first 200 characters, valid UTF-8
  bool open = true;  // empty, or not ending in white space
};

// The last decoded code point decides openness, so "net prem" is open and "net prem " is closed.
QueryText read_query(std::string_view query) {
  QueryText q;
  std::size_t pos = 0;
  char32_t last = 0;
  for (std::size_t n = 0; n < kMaxQueryChars && pos < query.size(); ++n) {
    last = utf8_next(query, pos);
    utf8_append(q.text, last);
  }
  q.open = q.text.empty() || !is_white_space(last);
  return q;
}

std::vector<std::string> search_words(const std::string& text) {
  std::vector<std::string> words;
  for (const Token& t : tokenize_question(text)) {
    if (t.kind != TokenKind::Word) continue;
    words.push_back(without_apostrophes(t.lower));
    if (words.size() == kMaxQueryWords) break;
  }
  return words;
}

std::vector<TermGroup> groups_of(const ReaderIndex& index, const QueryText& q) {
  const std::vector<std::string> words = search_words(q.text);
  std::vector<TermGroup> groups;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string& w = words[k];
    // Only the final word can be open; a closed stop word is dropped, while an open one is kept.
    const bool open = q.open && k + 1 == words.size();
    if (is_stop_word(w) && !open) continue;
    groups.push_back(expand_query_word(index.vocab, normalize_word(w), open));
    // A hyphenated word also adds one closed group per piece of at least two bytes. "long-term"
    // gives groups for "long-term", "long" and "term", while both pieces of "a-b" are skipped.
    if (w.find('-') == std::string::npos) continue;
    std::size_t start = 0;
    while (start <= w.size()) {
      std::size_t end = w.find('-', start);
      if (end == std::string::npos) end = w.size();
      if (end - start >= 2) groups.push_back(expand_query_word(index.vocab, normalize_word(w.substr(start, end - start)), false));
      start = end + 1;
    }
  }
  return groups;
}

// The largest weight any group gives the word; 0 when none names it.
float cover(const std::vector<TermGroup>& groups, const std::string& word) {
  float best = 0.0f;
  for (const TermGroup& g : groups)
    for (const QueryTerm& t : g)
      if (t.term == word && t.weight > best) best = t.weight;
  return best;
}

std::string key_form(std::string lowered) {
  std::replace(lowered.begin(), lowered.end(), ' ', '_');
  return lowered;
}

// Coverage adds 3 times the mean of each name word's best group weight. With two name words, one
// covered at weight 1 and one not, that is 3 × 1 / 2 = 1.5.
void add_bonuses(const ReaderIndex& index, const std::vector<TermGroup>& groups, const std::string& lowered,
                 std::vector<RankedCapability>& ranked) {
  const std::string as_key = key_form(lowered);
  const bool long_enough = utf8_length(lowered) >= kNameTextMinChars;
  for (RankedCapability& r : ranked) {
    const NameTerms& name = index.name_terms[r.doc];
    if (!name.words.empty()) {
      float covered = 0.0f;
      for (const std::string& w : name.words) covered += cover(groups, w);
      r.score = r.score + (covered * kFuzzyNameWeight) / static_cast<float>(name.words.size());
    }
    // An empty query skips both text bonuses.
    if (lowered.empty()) continue;
    const CapDoc& doc = index.docs[r.doc];
    if (lower_case(doc.key) == as_key)
      r.score = r.score + kKeyBonus;
    else if (long_enough && lower_case(doc.name).find(lowered) != std::string::npos)
      r.score = r.score + kNameTextBonus;
  }
}

// The first sentence sharing a word with the query, else the method text;
// at most 160 characters, then "…".
std::string snippet(const CapDoc& doc, const std::unordered_set<std::string>& terms) {
  const std::string* chosen = &doc.method;
  for (std::size_t k = 0; k < doc.snippets.size(); ++k) {
    // An index built elsewhere than build_reader_index may lack the words.
    const std::vector<std::string> cut = k < doc.snippet_words.size() ? std::vector<std::string>{} : index_words(doc.snippets[k]);
    const std::vector<std::string>& words = k < doc.snippet_words.size() ? doc.snippet_words[k] : cut;
    if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return terms.contains(w); })) {
      chosen = &doc.snippets[k];
      break;
    }
  }
  std::string out;
  std::size_t pos = 0, n = 0;
  // The cut counts code points, not bytes, and the ellipsis is added only when text is left over.
  for (; n < kSnippetChars && pos < chosen->size(); ++n) utf8_append(out, utf8_next(*chosen, pos));
  if (pos < chosen->size()) out += "\u2026";
  return out;
}

}  // namespace

// Example: 1.23456 becomes 1234.56, rounds to 1235 and prints as 1.235.
double printed_score(float score) { return std::round(static_cast<double>(score) * 1000.0) / 1000.0; }

std::vector<TermGroup> search_groups(const ReaderIndex& index, std::string_view query) {
  return groups_of(index, read_query(query));
}

std::string search_capabilities(const ReaderIndex& index, std::string_view query, std::size_t limit) {
  const QueryText q = read_query(query);
  const std::vector<TermGroup> groups = groups_of(index, q);
  // The trimmed, lowered text feeds only the key and name-text bonuses.
  const std::string lowered = lower_case(trim_white_space(q.text));
  std::vector<RankedCapability> ranked = rank_capabilities(index, groups);
  add_bonuses(index, groups, lowered, ranked);
  sort_ranked(index, ranked);

  // Every expanded term of every group counts when choosing a snippet.
  std::unordered_set<std::string> terms;
  for (const TermGroup& g : groups)
    for (const QueryTerm& t : g) terms.insert(t.term);
  JsonArray results;
  // A limit of 0, or no ranked documents, yields "[]".
  for (std::size_t k = 0; k < ranked.size() && k < limit; ++k) {
    const CapDoc& doc = index.docs[ranked[k].doc];
    JsonObject r;
    r.emplace_back("key", JsonValue::string(doc.key));
    r.emplace_back("name", JsonValue::string(doc.name));
    r.emplace_back("kind", JsonValue::string(std::string(capability_kind_name(doc.kind))));
    r.emplace_back("topic", JsonValue::string(doc.topic));
    r.emplace_back("score", JsonValue::number(printed_score(ranked[k].score)));
    r.emplace_back("snippet", JsonValue::string(snippet(doc, terms)));
    results.push_back(JsonValue::object(std::move(r)));
  }
  return json_write(JsonValue::array(std::move(results)));
}

}  // namespace qv::ask
