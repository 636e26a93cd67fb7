/*
 * Computes every result exactly in 128 bits and hands it to normalize, which alone reduces it and
 * decides whether it fits back into 64-bit parts.
 */
#include "units/ratio.hpp"

#include <limits>

namespace qv {
namespace {

// Every intermediate of the operations below fits in 128 bits: products of
// two 64-bit parts are below 2^126 in magnitude, their sums below 2^127.
using Wide = __int128;

constexpr Wide kPartMax = std::numeric_limits<std::int64_t>::max();

Wide wide_abs(Wide x) { return x < 0 ? -x : x; }

Wide wide_gcd(Wide a, Wide b) {
  a = wide_abs(a);
  b = wide_abs(b);
  while (b != 0) {
    Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// Moves the sign to the numerator and divides by the gcd before the range check, so 6/-4 becomes
// -3/2 and a large unreduced product may still fit; a part of -2^63 is refused, e.g.
// ratio_make(INT64_MIN, 1), while INT64_MIN/2 reduces to -2^62/1.
std::optional<Ratio> normalize(Wide n, Wide d) {
  if (d == 0) return std::nullopt;
  Wide g = wide_gcd(n, d);
  if (d < 0) n = -n;
  d = wide_abs(d);
  if (g >= 2) {
    n /= g;
    d /= g;
  }
  if (wide_abs(n) > kPartMax || d > kPartMax) return std::nullopt;
  return Ratio{static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}

}  // namespace

std::optional<Ratio> ratio_make(std::int64_t n, std::int64_t d) { return normalize(n, d); }

std::optional<Ratio> ratio_add(Ratio a, Ratio b) {
  return normalize(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Ratio> ratio_sub(Ratio a, Ratio b) {
  return normalize(Wide(a.num) * b.den - Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Ratio> ratio_mul(Ratio a, Ratio b) {
  return normalize(Wide(a.num) * b.num, Wide(a.den) * b.den);
}

std::optional<Ratio> ratio_scale(Ratio a, std::int64_t p, std::int64_t q) {
  return normalize(Wide(a.num) * p, Wide(a.den) * q);
}

}  // namespace qv
