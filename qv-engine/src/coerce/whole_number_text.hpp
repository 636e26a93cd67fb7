#pragma once
// Whole numbers typed with digit separators: "1,000", "-12_345", "−7".
#include <string>
#include <string_view>

namespace qv {

// After trimming: one optional sign ("+", "-" or U+2212), then a digit, then
// only digits, "," and "_".
bool is_whole_number_text(std::string_view text);

// The text without any "," or "_".
std::string strip_digit_separators(std::string_view text);

}  // namespace qv
