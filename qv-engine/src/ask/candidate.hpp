#pragma once
// One capability's reading of a typed question, and the fixed order the
// candidates are weighed in.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/named_input.hpp"

namespace qv::ask {

struct Candidate {
  std::string key;                  // the capability key
  std::vector<NamedInput> inputs;   // placed inputs, in the capability's order
  std::vector<std::string> needs;   // required inputs (or symbols) without a value
  std::vector<std::string> doubts;  // in the order raised
  std::optional<std::string> target;  // the asked output symbol
  std::size_t unread = 0;           // stated values that were not placed
  float score = 0.0f;               // ranking score plus the bonus; always finite
  float bonus = 0.0f;               // what the reader's asked words earn

  bool complete() const { return needs.empty() && doubts.empty() && unread == 0; }
};

// Score descending, then key ascending by bytes (a key that is a prefix of
// another first); stable.
void rank_candidates_sort(std::vector<Candidate>& candidates);

}  // namespace qv::ask
