#pragma once
// The calling thread's compiled patterns by (pattern text, flags). Entries
// are only added; they live until the thread ends.
#include <cstdint>
#include <optional>
#include <string_view>

#include "py/value.hpp"

namespace qv {

// The cached pattern value, shared, or nothing.
std::optional<PyValue> re_cache_lookup(std::string_view pattern, std::int64_t flags);
void re_cache_insert(std::string_view pattern, std::int64_t flags, const PyValue& compiled);

}  // namespace qv
