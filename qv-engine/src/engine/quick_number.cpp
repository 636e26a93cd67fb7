#include "engine/quick_number.hpp"

#include <cstddef>
#include <limits>

namespace qv {
namespace {

// Doubles hold every power of ten up to 1e22 exactly, and every integer up
// to 2^53 (above 15 digits): the quotient of the two is rounded once, as a
// correctly rounding reader rounds it.
constexpr double kQuickPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kQuickExactDigits = 15;
// The writer writes positionally from 1e-5 (four zeros after the point) to
// below 1e16 (sixteen digits before it).
constexpr std::size_t kMostWholeDigits = 16;
constexpr std::size_t kMostLeadingZeros = 4;
constexpr std::size_t kMostIntegerDigits = 19;  // 10^19 - 1 < 2^64

bool is_quick_digit(char c) { return c >= '0' && c <= '9'; }

QuickNumber quick_integer(bool negative, std::uint64_t magnitude) {
  const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return {};
  QuickNumber n{QuickNumber::Form::Integer};
  n.integer = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
  return n;
}

}  // namespace

QuickNumber read_quick_number(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  p += negative;
  // The whole part: "0" or digits without a leading zero.
  const char* const whole = p;
  std::uint64_t digits = 0;
  while (p != end && is_quick_digit(*p)) digits = digits * 10 + std::uint64_t(*p++ - '0');
  const std::size_t whole_size = std::size_t(p - whole);
  if (whole_size == 0 || (whole_size > 1 && *whole == '0')) return {};
  if (p == end) return whole_size <= kMostIntegerDigits ? quick_integer(negative, digits) : QuickNumber{};
  if (*p != '.' || whole_size > kMostWholeDigits) return {};
  // The fraction: at least one digit, and no zero at its end but the one of
  // ".0".
  const char* const fraction = ++p;
  while (p != end && is_quick_digit(*p)) ++p;
  const std::size_t fraction_size = std::size_t(p - fraction);
  if (p != end || fraction_size == 0) return {};
  if (fraction_size > 1 && end[-1] == '0') return {};
  // The significant digits, from the first one that is not zero.
  const bool below_one = digits == 0;
  std::size_t zeros = 0;
  if (below_one)
    while (zeros < fraction_size && fraction[zeros] == '0') ++zeros;
  if (below_one && zeros != fraction_size && zeros > kMostLeadingZeros) return {};
  const int significant = int(below_one ? fraction_size - zeros : whole_size + fraction_size);
  if (significant > kQuickExactDigits) return {};
  for (const char* q = fraction; q != end; ++q) digits = digits * 10 + std::uint64_t(*q - '0');
  const double magnitude = double(digits) / kQuickPow10[fraction_size];
  QuickNumber n{QuickNumber::Form::Decimal};
  n.value = negative ? -magnitude : magnitude;
  return n;
}

}  // namespace qv
