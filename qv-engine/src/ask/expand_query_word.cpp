#include "ask/expand_query_word.hpp"

#include <algorithm>
#include <array>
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
    // Decoded into a buffer on the stack: this runs for much of the
    // vocabulary on every search word.
    std::array<char32_t, kEditDistanceChars> other;
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < v.size() && n < other.size();) other[n++] = utf8_next(v, pos);
    const std::size_t d = bounded_edit_distance(head, std::u32string_view(other.data(), n), max_distance);
    if (d > max_distance) return std::nullopt;
    return d <= 1 ? kOneEditWeight : kTwoEditsWeight;
  }
};

}  // namespace

namespace {

// The rows of the distance table live in `row` and `next`, each of
// b.size() + 1 entries.
std::size_t edit_distance_in(std::u32string_view a, std::u32string_view b, std::size_t max_distance,
                             std::size_t* row, std::size_t* next) {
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
    std::swap(row, next);
  }
  return row[b.size()];
}

}  // namespace

std::size_t bounded_edit_distance(std::u32string_view a, std::u32string_view b, std::size_t max_distance) {
  // The words a search compares are at most kEditDistanceChars long: their
  // rows fit on the stack.
  if (b.size() <= kEditDistanceChars) {
    std::array<std::size_t, kEditDistanceChars + 1> row, next;
    return edit_distance_in(a, b, max_distance, row.data(), next.data());
  }
  std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
  return edit_distance_in(a, b, max_distance, row.data(), next.data());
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
