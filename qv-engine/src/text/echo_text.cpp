#include "text/echo_text.hpp"

#include "text/unicode.hpp"

namespace qv {

namespace {

// The byte length of the first `count` code points, or nullopt-like npos
// when the text has no more than `count` of them.
std::size_t prefix_bytes(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count; ++n) {
    if (pos >= text.size()) return std::string_view::npos;
    (void)utf8_next(text, pos);
  }
  return pos < text.size() ? pos : std::string_view::npos;
}

}  // namespace

bool is_too_long_to_echo(std::string_view text) {
  // Code points never outnumber bytes, so most texts are settled at once.
  return text.size() > kEchoWhole && prefix_bytes(text, kEchoWhole) != std::string_view::npos;
}

std::string_view echo_start(std::string_view text) {
  const std::size_t bytes = prefix_bytes(text, kEchoKept);
  return bytes == std::string_view::npos ? text : text.substr(0, bytes);
}

std::string shorten_echo(std::string_view text) {
  if (!is_too_long_to_echo(text)) return std::string(text);
  std::string out(echo_start(text));
  out += kEchoEllipsis;
  return out;
}

}  // namespace qv
