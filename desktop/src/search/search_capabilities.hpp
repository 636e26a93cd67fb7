#pragma once
// Search box ranking: the engine's capability search, named by the
// catalogue, ordered by score and id, with a one-entry cache because the
// search box asks again on every frame.
#include <cstddef>
#include <string_view>
#include <vector>

#include "search/search_hit.hpp"

namespace qv::desk {

// At most `limit` hits, best first. Any thread may call it.
std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit);

// The hit order: greater score first, then smaller model id, then smaller
// capability id (bytes compared unsigned).
bool hit_before(const SearchHit& a, const SearchHit& b);

// How many times the engine search has run (tests observe the cache).
std::size_t engine_search_count();

}  // namespace qv::desk
