#pragma once
// The ASCII digit test that every number reader shares; a char passed in
// stays negative past 0x7F and so is never a digit.

namespace qv {

inline constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace qv
