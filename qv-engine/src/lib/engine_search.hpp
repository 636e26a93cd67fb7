#pragma once
// The engine's entry for finding capabilities by a few typed words.
#include <cstddef>
#include <string>
#include <string_view>

#include "pack/pack.hpp"

namespace qv {

// The compact JSON array of at most `limit` search results for the query,
// best first; "[]" when nothing matches. Never fails. The model's reading
// index is built by the first call and reused afterwards.
std::string engine_search(const Pack& model, std::string_view query, std::size_t limit);

}  // namespace qv
