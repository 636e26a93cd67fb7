#include "engine/quick_number.hpp"

#include <cstddef>
#include <limits>

#include "num/powers_of_ten.hpp"

namespace qv {
namespace {

// Doubles hold every integer up to 2^53 (above 15 digits).
constexpr std::size_t kQuickExactDigits = 15;
// The writer writes positionally from 1e-5 (four zeros after the point) to
// below 1e16 (sixteen digits before it).
constexpr std::size_t kMostWholeDigits = 16;
constexpr std::size_t kMostLeadingZeros = 4;
constexpr std::size_t kMostIntegerDigits = 19;  // 10^19 - 1 < 2^64

QuickNumber quick_integer(bool negative, std::uint64_t magnitude) {
  const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return {};
  QuickNumber n{QuickNumber::Form::Integer};
  n.integer = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
  return n;
}

}  // namespace

QuickNumber read_quick_number(std::string_view text) {
  // Texts outside the JSON grammar ("01", ".5", "1.") are none of the quick
  // forms either: the grammar scan decides for them.
  const char* p = text.data();
  const char* const end = p + text.size();
  ScannedNumber s;
  if (!scan_json_number(p, end, s) || p != end) return {};
  return quick_number_of(s);
}

QuickNumber quick_number_of(const ScannedNumber& s) {
  if (s.exponent) return {};
  // The whole part: "0" or digits without a leading zero.
  if (s.whole_size == 0 || (s.whole_size > 1 && s.zero_first)) return {};
  if (!s.point) return s.whole_size <= kMostIntegerDigits ? quick_integer(s.negative, s.digits) : QuickNumber{};
  // The fraction: at least one digit, and no zero at its end but the one of
  // ".0".
  if (s.whole_size > kMostWholeDigits || s.fraction_size == 0) return {};
  if (s.fraction_size > 1 && s.ends_in_zero) return {};
  // The significant digits, from the first one that is not zero.
  std::size_t significant = s.whole_size + s.fraction_size;
  if (s.zero_first) {
    if (s.fraction_zeros != s.fraction_size && s.fraction_zeros > kMostLeadingZeros) return {};
    significant = s.fraction_size - s.fraction_zeros;
  }
  if (significant > kQuickExactDigits) return {};
  const double magnitude = double(s.digits) / kExactPowersOfTen[s.fraction_size];
  QuickNumber n{QuickNumber::Form::Decimal};
  n.value = s.negative ? -magnitude : magnitude;
  return n;
}

}  // namespace qv
