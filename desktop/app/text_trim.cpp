#include "text_trim.hpp"

#include <cstdint>

namespace qv::app {
namespace {

bool is_white_space(char32_t c) {
  if ((c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200a) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// The code point starting at `at` and its length; a malformed byte is read
// as itself (never white space).
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t at) {
  const auto b = static_cast<std::uint8_t>(s[at]);
  std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || at + len > s.size()) return {0xfffd, 1};
  char32_t c = len == 1 ? b : b & (0x7f >> len);
  for (std::size_t i = 1; i < len; ++i) {
    const auto cont = static_cast<std::uint8_t>(s[at + i]);
    if ((cont >> 6) != 2) return {0xfffd, 1};
    c = (c << 6) | (cont & 0x3f);
  }
  return {c, len};
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    auto [c, len] = decode(text, begin);
    if (!is_white_space(c)) break;
    begin += len;
  }
  // From the back: step to the start of the last code point.
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<std::uint8_t>(text[start]) >> 6) == 2 && end - start < 4) --start;
    auto [c, len] = decode(text, start);
    if (start + len != end || !is_white_space(c)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace qv::app
