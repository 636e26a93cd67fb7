#pragma once
// UTF-8 and the Unicode properties that the text readers and text methods use.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Decodes one code point at `pos` and advances it; an invalid or truncated
// sequence yields U+FFFD and advances one byte.
char32_t utf8_next(std::string_view s, std::size_t& pos);
void utf8_append(std::string& out, char32_t cp);
bool utf8_valid(std::string_view s);
// Replaces every invalid sequence by U+FFFD.
std::string utf8_sanitize(std::string_view s);
std::size_t utf8_length(std::string_view s);  // code points

// Unicode White_Space.
bool is_white_space(char32_t cp);
// The characters Python's str.isspace() accepts (White_Space plus U+001C..U+001F),
// which str.strip() and int() remove.
bool is_py_space(char32_t cp);
bool is_alphabetic(char32_t cp);  // Unicode Alphabetic
bool is_ascii_letter(char32_t cp);

// Trimming by the predicates above.
std::string_view trim_white_space(std::string_view s);
std::string_view trim_py_space(std::string_view s);

// Full case mapping (one code point may map to several).
std::string to_upper_full(std::string_view s);
std::string to_lower_full(std::string_view s);

}  // namespace qv
