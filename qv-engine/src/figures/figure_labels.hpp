#pragma once
// Short label texts of figures: cutting, capitalising and lower-casing.
// Lengths count characters (Unicode scalar values), never bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

// At most n characters: a longer text becomes its first n - 3 characters and
// "...". Callers pass n of at least 4.
std::string shorten_label(std::string_view text, std::size_t n);
// The same cut with white space at the end of the kept part removed before
// the "..."; the axes, legends and the charts of the plotting kit cut so.
std::string shorten_label_trimmed(std::string_view text, std::size_t n);
// At most n characters from the end: ".." and the last n - 2 characters.
std::string shorten_label_left(std::string_view text, std::size_t n);

// The first character by its full upper-case mapping.
std::string capitalize_first(std::string_view text);
// The first character lower-cased when the first word is an ordinary
// capitalised word ("Accumulated value"), else the text unchanged ("NPV").
std::string lowercase_first_word(std::string_view text);
// A capital ASCII letter made small; a character from U+00C0 on by its full
// lower-case mapping; any other character unchanged; then the rest.
std::string lowercase_first_char(char32_t first, std::string_view rest);
// The text before the last " (" when it ends with ")"; else the text.
std::string strip_paren_suffix(std::string_view text);
// "{}, as computed" for a text that begins "the ", else "The computed {}".
std::string computed_title(std::string_view text);

}  // namespace qv::figures
