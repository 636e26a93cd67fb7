/*
 * Orders candidates best first: higher score, then smaller key. Being stable, it keeps fully equal
 * candidates in their input order.
 */
#include "ask/candidate.hpp"

#include <algorithm>

namespace qv::ask {

void rank_candidates_sort(std::vector<Candidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.key < b.key;
  });
}

}  // namespace qv::ask
