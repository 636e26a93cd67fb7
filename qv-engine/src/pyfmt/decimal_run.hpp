#pragma once
// Reading a run of ASCII digits as an unsigned 64-bit number, shared by the
// spec grammar and the plain float reader.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/ascii_digit.hpp"

namespace qv::pyfmt_detail {

// Length of the run of ASCII digits starting at pos.
inline std::size_t digit_run(std::string_view s, std::size_t pos) {
  std::size_t end = pos;
  while (end < s.size() && is_ascii_digit(s[end])) ++end;
  return end - pos;
}

// The value of an all-digit text; nothing when it overflows 64 bits.
inline std::optional<std::uint64_t> parse_u64(std::string_view digits) {
  std::uint64_t v = 0;
  for (char c : digits) {
    const std::uint64_t d = std::uint64_t(c - '0');
    if (v > (UINT64_MAX - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

}  // namespace qv::pyfmt_detail
