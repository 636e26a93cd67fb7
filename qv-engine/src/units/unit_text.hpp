#pragma once
// The unit text reader: "m/s^2", "kg·m²", "J/(mol*K)", "km/h", "°C".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "units/unit.hpp"

namespace qv {

// Texts longer than this (in characters, after normalising) are refused.
inline constexpr std::size_t kMaxUnitTextLength = 60;
// Parentheses nested deeper than this are refused (the length limit keeps
// texts far below it; it guards direct callers of parse_unit_product).
inline constexpr std::size_t kMaxUnitNesting = 64;

// A unit text read into its dimension, factor and offset. A failure is a
// Value error whose text is the message ("unknown unit: xyz", ...).
Result<Unit> read_unit_quantity(std::string_view text);

// The replacement of one character: "^2" for "²", "^3" for "³", "*" for "·"
// and "⋅", "-" for "−", the character itself otherwise.
std::string normalize_unit_char(char32_t c);

// Splits a normalised, trimmed unit text into tokens ("(", ")", "*", "/",
// "1", "%", symbols, "^2"-style powers); nothing when it cannot be split.
std::optional<std::vector<std::string>> split_unit_tokens(std::string_view text);

// A product of factors from `pos` on, advancing `pos`; `text` is the caller's
// text, quoted in messages. parse_unit_expression reads one factor.
Result<Unit> parse_unit_product(const std::vector<std::string>& tokens, std::size_t& pos, std::string_view text);
Result<Unit> parse_unit_expression(const std::vector<std::string>& tokens, std::size_t& pos, std::string_view text);

}  // namespace qv
