#pragma once
// Decimal number texts: an optional sign, digits with at most one point (a
// digit on at least one side: "5." and ".5" count), then an optional
// exponent, "e" or "E" with an optional sign and at least one digit.
#include <cstddef>
#include <string_view>

namespace qv {

// The length of the longest decimal text at the start of `text`; 0 when it
// does not begin with one. An exponent without digits is left out: "5e" and
// "5e+" give 1.
std::size_t decimal_length(std::string_view text);

// True when the whole text, and nothing else (no blanks), is decimal.
bool is_decimal_text(std::string_view text);

}  // namespace qv
