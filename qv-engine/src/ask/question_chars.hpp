#pragma once
// The character classes of the question reader.
#include <string>
#include <string_view>

namespace qv::ask {

// An ASCII letter, or a character from U+00AA on with the Alphabetic property.
bool is_letter(char32_t c);
// A character from U+00B2 on of general category Nd, Nl or No.
bool is_numeric(char32_t c);
// A-Z, or a character with the Uppercase property.
bool is_upper_case(char32_t c);

// Unicode default lower-casing; ASCII texts take a short path.
std::string lower_case(std::string_view text);

}  // namespace qv::ask
