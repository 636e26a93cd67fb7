#pragma once
// The JSON writer's text of a finished double, laid out from the twelve
// digits its finishing found, so that the writer is told the text instead of
// working it out again.
#include <cstddef>
#include <cstdint>

namespace qv::act {

// Room for the digits of twelve_digits_of: twelve, and room to copy them in
// fixed blocks.
inline constexpr std::size_t kTwelveDigitRoom = 32;

// n, from 10^11 to 10^12 - 1, as twelve decimal digits in `digits`.
void twelve_digits_of(std::uint64_t n, char (&digits)[kTwelveDigitRoom]);

// The text json_number_text gives a double whose shortest round-trip digits
// are `digits` (twelve, trailing zeros not significant) times 10^exp read as
// d.ddd, negative when `negative`; put in `room`, which holds
// kJsonNumberRoom chars, and its length returned. exp lies within -99..99.
std::size_t finished_json_text(char* room, bool negative, const char (&digits)[kTwelveDigitRoom], int exp);

}  // namespace qv::act
