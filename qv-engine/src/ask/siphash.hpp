#pragma once
// SipHash-1-3 (one compression round, three finalisation rounds).
#include <cstdint>
#include <string_view>

namespace qv::ask {

std::uint64_t siphash13(std::string_view bytes, std::uint64_t k0 = 0, std::uint64_t k1 = 0);

}  // namespace qv::ask
