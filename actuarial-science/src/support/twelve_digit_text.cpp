#include "support/twelve_digit_text.hpp"

#include <cstring>

namespace qv::act {

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// v, below 10^4, as four digits.
void put_four(char* out, std::uint32_t v) {
  std::memcpy(out, kPairs + 2 * (v / 100), 2);
  std::memcpy(out + 2, kPairs + 2 * (v % 100), 2);
}

// The pieces are copied in blocks of this fixed size, past their end into
// room that is overwritten or left unused: a copy of a known size is a few
// moves, one of a size known only at run time a call.
constexpr std::size_t kBlock = 16;
constexpr char kZeros[kBlock + 1] = "0000000000000000";

}  // namespace

void twelve_digits_of(std::uint64_t n, char (&digits)[kTwelveDigitRoom]) {
  const auto low = static_cast<std::uint32_t>(n % 100000000);
  put_four(digits, static_cast<std::uint32_t>(n / 100000000));
  put_four(digits + 4, low / 10000);
  put_four(digits + 8, low % 10000);
  std::memset(digits + 12, '0', kTwelveDigitRoom - 12);
}

// As the writer lays out shortest digits: positional for exponents -5..15
// ("0.00012345", "1628.89462678", "1000000000000.0"), else "d.ddde+XX".
std::size_t finished_json_text(char* room, bool negative, const char (&digits)[kTwelveDigitRoom], int exp) {
  int k = 12;
  while (k > 1 && digits[k - 1] == '0') --k;
  char* p = room;
  if (negative) *p++ = '-';
  if (exp >= 0 && exp <= 15) {
    std::memcpy(p, digits, kBlock);
    if (exp < k - 1) {
      // The point among the digits: the fraction moved one place on.
      std::memcpy(p + exp + 2, digits + exp + 1, kBlock);
      p[exp + 1] = '.';
      p += k + 1;
    } else {
      // A whole number: zeros up to the point, then ".0".
      std::memcpy(p + k, kZeros, kBlock);
      p += exp + 1;
      std::memcpy(p, ".0", 2);
      p += 2;
    }
  } else if (exp < 0 && exp >= -5) {
    std::memcpy(p, "0.00000", 7);
    p += 2 + (-exp - 1);
    std::memcpy(p, digits, kBlock);
    p += k;
  } else {
    *p++ = digits[0];
    if (k > 1) {
      *p++ = '.';
      std::memcpy(p, digits + 1, kBlock);
      p += k - 1;
    }
    *p++ = 'e';
    *p++ = exp < 0 ? '-' : '+';
    const int magnitude = exp < 0 ? -exp : exp;
    if (magnitude >= 10) *p++ = static_cast<char>('0' + magnitude / 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  }
  return static_cast<std::size_t>(p - room);
}

}  // namespace qv::act
