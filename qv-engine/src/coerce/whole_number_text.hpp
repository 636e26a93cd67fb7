#pragma once
// Whole numbers typed with digit separators: "1,000", "-12_345", "−7".
#include <string>
#include <string_view>

namespace qv {

// Digits with their separators placed as numbers are written: "1,000,000"
// (a comma only between complete groups of three digits, the first group of
// one to three) or "1_000" (an underscore only singly between digits). A
// text that mixes both, like "1,5", "5,", "7,,0" or "1__0", is not.
bool is_grouped_digits(std::string_view digits);

// After trimming: one optional sign ("+", "-" or U+2212), then grouped digits.
bool is_whole_number_text(std::string_view text);

// The text without any "," or "_".
std::string strip_digit_separators(std::string_view text);

}  // namespace qv
