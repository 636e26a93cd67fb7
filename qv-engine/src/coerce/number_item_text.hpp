#pragma once
// One number typed as a list element, weight or integer candidate: the
// number reader of float() after Unicode minus signs and thousands commas.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Every U+2212 MINUS SIGN replaced by "-".
std::string replace_minus_signs(std::string_view text);

// "1,000.5" reads 1000.5. A comma is a thousands separator: it stands only
// in the whole part, between complete groups of three digits, so "1,5"
// (a decimal comma), "5," and "1,0000" read as nothing.
std::optional<double> parse_number_item_text(std::string_view text);

}  // namespace qv
