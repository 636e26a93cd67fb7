#pragma once
// The number reader of float(): surrounding blanks, underscores between
// digits, and "inf"/"infinity"/"nan" in any case.
#include <optional>
#include <string_view>

namespace qv {

std::optional<double> parse_float_text(std::string_view text);

}  // namespace qv
