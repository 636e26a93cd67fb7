#pragma once
// Exponent texts: "2", "-3", "1/2", " 6 / -4 ", "0.5", "-.25".
#include <optional>
#include <string_view>

#include "units/ratio.hpp"

namespace qv {

// The exact fraction written by `text` (surrounding white space allowed), or
// nothing when the text is not a fraction, a decimal or an integer that fits.
std::optional<Ratio> parse_rational(std::string_view text);

}  // namespace qv
