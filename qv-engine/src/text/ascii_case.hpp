#pragma once
// ASCII case folding: only "A" to "Z" change, every other byte (UTF-8
// sequences included) stays as it is.
#include <string>
#include <string_view>

namespace qv {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string to_ascii_lower(std::string_view text);

// True when `text` folded to lower case is `lower_word` ("INF" and "Inf"
// match "inf"); `lower_word` is written in lower case.
bool equals_ascii_folded(std::string_view text, std::string_view lower_word);

}  // namespace qv
