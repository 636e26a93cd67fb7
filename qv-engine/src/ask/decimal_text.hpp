#pragma once
// Plain decimal number texts: an optional sign, digits with at most one
// point (at least one digit: "5." and ".5" count), an optional exponent.
#include <optional>
#include <string_view>

namespace qv::ask {

bool is_decimal_text(std::string_view text);

// The correctly rounded double of a decimal text (an infinity or zero beyond
// the double range); NaN when the text is not decimal.
double decimal_value(std::string_view text);

}  // namespace qv::ask
