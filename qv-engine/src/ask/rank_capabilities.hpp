#pragma once
// Scores every capability of a reading index against groups of weighted
// words; all arithmetic in single precision.
#include <cstddef>
#include <string>
#include <vector>

#include "ask/reader_index.hpp"

namespace qv::ask {

struct QueryTerm {
  std::string term;  // an index word
  float weight = 1.0f;  // 1.0 for the query's own word, less for a looser match
};

// The alternatives for one query word: it counts once, through its best match.
using TermGroup = std::vector<QueryTerm>;

struct RankedCapability {
  std::size_t doc = 0;  // position in ReaderIndex::docs
  float score = 0.0f;   // always greater than 0
};

// Capabilities that match at all, best first (equal scores by key). A name
// covered by exact words (weight 1.0 or more) earns up to 4.0 more.
std::vector<RankedCapability> rank_capabilities(const ReaderIndex& index, const std::vector<TermGroup>& groups);

// Score descending, then key ascending by bytes; stable.
void sort_ranked(const ReaderIndex& index, std::vector<RankedCapability>& ranked);

}  // namespace qv::ask
