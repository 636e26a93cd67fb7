#pragma once
// The reader's reading of a typed question for one capability, and the
// fixed order its candidates are weighed in.
#include <string>
#include <vector>

namespace qv::ask {

// The fields the ordering reads; the reader of typed questions adds its own.
struct Candidate {
  std::string key;    // the capability key, distinct within one list
  float score = 0.0f; // ranking score plus the reader's bonus; always finite
};

// Score descending, then key ascending by bytes (a key that is a prefix of
// another first); stable.
void rank_candidates_sort(std::vector<Candidate>& candidates);

}  // namespace qv::ask
