#pragma once
// How numbers look everywhere in the system. The same double gives the same
// characters in every message, repr and figure.
#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "base/result.hpp"

namespace qv {

// Shortest round-trip digits of a finite, non-zero |x|: digits "d1...dk"
// (no trailing zero) and the decimal exponent of d1.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};
ShortestDigits shortest_digits(double x);

std::string float_repr(double x);                          // "0.1", "1e+16", "nan"
std::string format_significant(double x, std::uint64_t n);  // %g with n significant digits
// "%.*f" with `decimals` (0 or more) digits after the point, as the C locale
// writes it whatever locale the process has set: the text is read back.
std::string format_fixed(double x, int decimals);
Result<std::string> int_to_decimal(const mpz_class& v);     // at most 4300 digits
std::string complex_part_repr(double x);                   // float_repr without a final ".0"

inline constexpr int kMaxIntDigits = 4300;

}  // namespace qv
