#pragma once
// A text a user typed, shortened for echoing inside a message: a message
// about a 100 KB input stays a sentence, and its start still shows what was
// meant.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Texts of up to this many code points are echoed whole.
inline constexpr std::size_t kEchoWhole = 80;
// A longer text keeps this many code points, then kEchoEllipsis.
inline constexpr std::size_t kEchoKept = 60;
inline constexpr std::string_view kEchoEllipsis = "...";

// Whether the text is longer than an echo shows whole.
bool is_too_long_to_echo(std::string_view text);

// The text itself when short enough; otherwise its first kEchoKept code
// points followed by kEchoEllipsis. Never cuts inside a UTF-8 sequence.
std::string shorten_echo(std::string_view text);

// The first kEchoKept code points of a text too long to echo, without the
// ellipsis, for callers that quote the start themselves.
std::string_view echo_start(std::string_view text);

}  // namespace qv
