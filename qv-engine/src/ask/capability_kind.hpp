#pragma once
// The two kinds of capability a model holds.
#include <cstdint>
#include <string_view>

namespace qv::ask {

enum class CapabilityKind : std::uint8_t { Formula, Procedure };

// "formula" or "procedure", as search results and ask answers write it.
std::string_view capability_kind_name(CapabilityKind kind);

}  // namespace qv::ask
