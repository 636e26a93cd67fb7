#pragma once
// Exact exponents of dimensions: fractions of two signed 64-bit integers.
#include <cstdint>
#include <optional>

namespace qv {

// A fraction in lowest terms with a positive denominator; zero is 0/1.
// Both parts stay within +-(2^63 - 1), so negating either never overflows.
struct Ratio {
  std::int64_t num = 0;
  std::int64_t den = 1;

  static constexpr Ratio whole(std::int64_t n) { return {n, 1}; }
  bool is_zero() const { return num == 0; }
  friend constexpr bool operator==(const Ratio&, const Ratio&) = default;
};

// n/d in lowest terms; nothing when d is 0 or a reduced part does not fit.
std::optional<Ratio> ratio_make(std::int64_t n, std::int64_t d);

// Exact sum, difference and product; nothing when the result does not fit.
std::optional<Ratio> ratio_add(Ratio a, Ratio b);
std::optional<Ratio> ratio_sub(Ratio a, Ratio b);
std::optional<Ratio> ratio_mul(Ratio a, Ratio b);
// a times p/q, where p/q need not be reduced; nothing when q is 0.
std::optional<Ratio> ratio_scale(Ratio a, std::int64_t p, std::int64_t q);

}  // namespace qv
