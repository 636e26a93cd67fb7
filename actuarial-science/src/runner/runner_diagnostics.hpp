#pragma once
// The checked runner's diagnostic lines on the error stream, written only
// while QV_DEBUG is in the environment (with any value, the empty one too).
#include <string>
#include <string_view>

namespace qv::act {

// Writes `head` followed by `argument` and a newline when QV_DEBUG is set.
// The variable is looked up at every call, never cached.
void debug_line(std::string_view head, std::string_view argument);

// A residual as the shortest decimal text that reads back as the same
// double, positional, never with an exponent: "0.000000002", "0"; "inf" for
// +infinity, "NaN" for NaN.
std::string residual_text(double residual);

}  // namespace qv::act
