#pragma once
// Reading a decimal text as a double, whatever the process's locale: "0.05"
// is 0.05 under a decimal comma too.
#include <optional>
#include <string_view>

namespace qv {

// The correctly rounded double of a decimal text (num/decimal_text.hpp),
// negative zero for "-0"; beyond the double range an infinity or a zero of
// the text's sign, as strtod gives. Nothing for any other text: no blanks,
// no hexadecimal, no "inf" or "nan".
std::optional<double> read_decimal_double(std::string_view text);

}  // namespace qv
