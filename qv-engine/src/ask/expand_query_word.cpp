#include "ask/expand_query_word.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "text/unicode.hpp"

namespace qv::ask {

namespace {

constexpr float kExactWeight = 1.0f;
constexpr float kOpenPrefixWeight = 0.85f;
constexpr float kClosedPrefixWeight = 0.7f;
constexpr float kOneEditWeight = 0.65f;
constexpr float kTwoEditsWeight = 0.5f;

// The first `limit` characters of a word.
std::u32string head_chars(std::string_view word, std::size_t limit) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < word.size() && out.size() < limit) out += utf8_next(word, pos);
  return out;
}

struct WordMatcher {
  std::string_view word;
  std::u32string head;
  std::size_t chars;
  std::size_t max_distance;
  float prefix_weight;
  bool prefixes;

  std::optional<float> weight(const std::string& v) const {
    if (v == word) return kExactWeight;
    if (chars < 2) return std::nullopt;
    if (v.size() > word.size() && v.starts_with(word)) {
      if (prefixes) return prefix_weight;
      return std::nullopt;
    }
    if (chars < 4) return std::nullopt;
    return near_miss(v);
  }

  std::optional<float> near_miss(const std::string& v) const {
    // The lengths are compared before any character is decoded: most words
    // of the vocabulary end here.
    const std::size_t la = head.size(), lb = std::min(utf8_length(v), kEditDistanceChars);
    if ((la > lb ? la - lb : lb - la) > max_distance) return std::nullopt;
    const std::u32string other = head_chars(v, kEditDistanceChars);
    const std::size_t d = bounded_edit_distance(head, other, max_distance);
    if (d > max_distance) return std::nullopt;
    return d <= 1 ? kOneEditWeight : kTwoEditsWeight;
  }
};

}  // namespace

std::size_t bounded_edit_distance(std::u32string_view a, std::u32string_view b, std::size_t max_distance) {
  std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    next[0] = i;
    std::size_t smallest = next[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      next[j] = std::min({row[j] + 1, next[j - 1] + 1, replace});
      smallest = std::min(smallest, next[j]);
    }
    if (smallest > max_distance) return max_distance + 1;
    row.swap(next);
  }
  return row[b.size()];
}

TermGroup expand_query_word(std::span<const std::string> vocab, std::string_view word, bool open) {
  TermGroup group;
  if (vocab.empty()) return group;
  const std::size_t chars = utf8_length(word);
  const WordMatcher matcher{word,
                            head_chars(word, kEditDistanceChars),
                            chars,
                            chars < 7 ? std::size_t{1} : std::size_t{2},
                            open ? kOpenPrefixWeight : kClosedPrefixWeight,
                            !(chars == 2 && !open)};
  for (const std::string& v : vocab)
    if (std::optional<float> w = matcher.weight(v)) group.push_back({v, *w});
  std::stable_sort(group.begin(), group.end(), [](const QueryTerm& a, const QueryTerm& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.term < b.term;
  });
  if (group.size() > kMaxExpansions) group.resize(kMaxExpansions);
  return group;
}

}  // namespace qv::ask
