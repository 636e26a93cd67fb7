#pragma once
// What the quick readers of plain JSON share: the limits beyond which they
// leave a document to the full reader, and a cursor over the text with the
// few steps every one of them takes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qv {

// Longer documents (a model's data) are left to the full reader: they are
// seldom plain, and reading one twice would be wasted.
inline constexpr std::size_t kPlainLength = 1 << 16;
// Members of one object searched for a repeated key; longer objects are left
// to the full reader.
inline constexpr std::size_t kPlainMembers = 32;

class PlainCursor {
 protected:
  explicit PlainCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // One test for the usual byte, which is above the space.
  static bool is_blank(char c) {
    constexpr std::uint64_t blanks = (1ULL << ' ') | (1ULL << '\t') | (1ULL << '\n') | (1ULL << '\r');
    const auto b = static_cast<unsigned char>(c);
    return b <= ' ' && ((blanks >> b) & 1) != 0;
  }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  void skip_blanks() {
    while (p_ != end_ && is_blank(*p_)) ++p_;
  }
  bool take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  // A string of printable ASCII without escapes: its text without the
  // quotes. An escape or any other byte gives up.
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const char* start = p_;
    // Eight bytes at a time while eight remain, then one at a time: the
    // first byte that is no printable ASCII or is a quote or a backslash
    // ends the run. (The first byte in memory is the lowest one only on a
    // little-endian machine.)
    if constexpr (std::endian::native == std::endian::little) {
      for (; end_ - p_ >= 8; p_ += 8) {
        std::uint64_t w;
        std::memcpy(&w, p_, 8);
        if (const std::uint64_t marks = unusual_bytes(w)) {
          p_ += std::countr_zero(marks) / 8;
          return string_end(start, out);
        }
      }
    }
    while (p_ != end_ && !unusual_byte(static_cast<unsigned char>(*p_))) ++p_;
    return string_end(start, out);
  }

  const char* p_;
  const char* end_;

 private:
  static bool unusual_byte(unsigned char c) { return c < 0x20 || c >= 0x7F || c == '"' || c == '\\'; }

  // The high bit set in each byte of `w` that unusual_byte would flag;
  // exact for the lowest flagged byte, which is all a caller reads (a
  // borrow may mark a byte above it).
  static std::uint64_t unusual_bytes(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto below = [](std::uint64_t x, unsigned char n) { return (x - ones * n) & ~x & highs; };
    auto equal = [&](unsigned char c) { return below(w ^ (ones * c), 1); };
    return (below(w, 0x20) | equal('"') | equal('\\') | equal(0x7F) | w) & highs;
  }

  // At the byte that ended a run: a quote closes the string.
  bool string_end(const char* start, std::string_view& out) {
    if (p_ == end_ || *p_ != '"') return false;
    out = std::string_view(start, std::size_t(p_ - start));
    ++p_;
    return true;
  }
};

}  // namespace qv
