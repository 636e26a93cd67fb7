/*
 * Scores each document of a reading index as a sum over term groups of that document's best single
 * value in the group. rank_capabilities drives the work: best_of_group refills one scratch vector
 * per group, and exact_words collects the terms weighted 1.0 or more. name_cover_bonus then adds
 * kNameCoverBonus times the share of the name's idf_sum those exact words cover. Only positive
 * scores are kept, ordered by sort_ranked.
 */
#include "ask/rank_capabilities.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace qv::ask {

namespace {

constexpr float kNameCoverBonus = 4.0f;

float idf_of(const ReaderIndex& index, const std::string& word) {
  auto it = index.idf.find(word);
  // A word missing from the idf table weighs 0, so its postings add nothing to any score.
  return it == index.idf.end() ? 0.0f : it->second;
}

// Each document's best value for one group: the largest
// (field weight x term weight) x idf over the group's terms and the fields
// holding them. Values that are not numbers are ignored.
void best_of_group(const ReaderIndex& index, const TermGroup& group, std::vector<float>& best) {
  // best is reused across groups, so it must be zeroed here or one group's maxima would carry into
  // the next.
  std::fill(best.begin(), best.end(), 0.0f);
  for (const QueryTerm& t : group) {
    auto it = index.postings.find(t.term);
    if (it == index.postings.end()) continue;
    const float idf = idf_of(index, t.term);
    for (const Posting& p : it->second)
      for (float field_weight : p.field_weights) {
        const float candidate = (field_weight * t.weight) * idf;
        // Taking the maximum rather than the sum makes a group count once per document, however
        // many alternatives or fields match. Example: terms weighted 1.0 and 0.5, both with idf 2,
        // in a field of weight 3 give 6 and 3, and the document gets 6.
        if (!std::isnan(candidate) && candidate > best[p.doc]) best[p.doc] = candidate;
      }
  }
}

std::unordered_set<std::string> exact_words(const std::vector<TermGroup>& groups) {
  std::unordered_set<std::string> out;
  for (const TermGroup& g : groups)
    for (const QueryTerm& t : g)
      if (t.weight >= 1.0f) out.insert(t.term);
  return out;
}

float name_cover_bonus(const ReaderIndex& index, const NameTerms& name, const std::unordered_set<std::string>& exact) {
  float covered = 0.0f;
  for (const std::string& w : name.words)
    if (exact.contains(w)) covered += idf_of(index, w);
  // Example: name words with idf 2 and 3 and an idf_sum of 5, with only the first word exact, give
  // 2 × 4 / 5 = 1.6.
  return (covered * kNameCoverBonus) / name.idf_sum;
}

}  // namespace

void sort_ranked(const ReaderIndex& index, std::vector<RankedCapability>& ranked) {
  std::stable_sort(ranked.begin(), ranked.end(), [&](const RankedCapability& a, const RankedCapability& b) {
    if (a.score != b.score) return a.score > b.score;
    // Equal scores fall back to the key, so the order does not depend on the documents' order in
    // the index.
    return index.docs[a.doc].key < index.docs[b.doc].key;
  });
}

std::vector<RankedCapability> rank_capabilities(const ReaderIndex& index, const std::vector<TermGroup>& groups) {
  if (index.docs.empty() || groups.empty()) return {};
  std::vector<float> score(index.docs.size(), 0.0f);
  std::vector<float> best(index.docs.size(), 0.0f);
  for (const TermGroup& g : groups) {
    best_of_group(index, g, best);
    for (std::size_t d = 0; d < score.size(); ++d) score[d] += best[d];
  }
  const std::unordered_set<std::string> exact = exact_words(groups);
  std::vector<RankedCapability> ranked;
  for (std::size_t d = 0; d < score.size(); ++d) {
    // Written as a negation so that zero, negative and NaN sums are all dropped.
    if (!(score[d] > 0.0f)) continue;
    const NameTerms& name = index.name_terms[d];
    // A name with no idf weight gets no bonus, which also keeps name_cover_bonus from dividing by
    // zero.
    const float bonus = name.idf_sum > 0.0f ? name_cover_bonus(index, name, exact) : 0.0f;
    ranked.push_back({d, name.idf_sum > 0.0f ? score[d] + bonus : score[d]});
  }
  sort_ranked(index, ranked);
  return ranked;
}

}  // namespace qv::ask
