#pragma once
// The format builtin: one value and a format text such as ".12g" to text.
// Numbers are formatted leniently: a spec the grammar rejects still formats a
// number (through the plain float reader), it never fails for one.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "py/value.hpp"

namespace qv {

// A parsed format spec, [[fill]align][sign][z][#][0][width][grouping][.precision][type].
struct FormatSpec {
  std::optional<std::uint64_t> precision;
  std::string type;            // zero or one character (UTF-8)
  std::uint64_t width = 0;     // at most kMaxFormatWidth
  char32_t fill = U' ';
  char sign = '-';             // '-', '+' or ' '
  std::optional<char> align;   // '<', '>', '^' or '='
  std::optional<char> grouping;  // ',' or '_'
  bool alternate = false;
  bool zero = false;
  friend bool operator==(const FormatSpec&, const FormatSpec&) = default;
};

inline constexpr std::uint64_t kMaxFormatWidth = 1048576;
// The fixed and exponent forms keep every digit they are asked for, so their
// precision is bounded; %g-style forms drop trailing zeros and need no bound.
inline constexpr std::uint64_t kMaxFixedPrecision = 65535;

// Nothing when the format text is invalid.
std::optional<FormatSpec> parse_format_spec(std::string_view spec);

Result<std::string> py_format(const PyValue& v, std::string_view spec);

// An integer given as sign (-1, 0, 1) and magnitude, so that ints and big ints
// share one routine. NotIntegerType: the format text is invalid or its type is not an
// integer presentation; the caller formats the value as a float instead.
struct IntFormatOutcome {
  enum Status { Text, Error, NotIntegerType } status;
  std::string text;  // the result for Text, the message for Error
};
IntFormatOutcome format_int(int sign, const mpz_class& magnitude, std::string_view spec);

// Text for every spec; the only error is Value "precision too big" for a
// fixed, percent or exponent precision above kMaxFixedPrecision.
Result<std::string> format_float(double x, std::string_view spec);

// Exactly p digits after the point, correctly rounded, ties to even;
// p at most kMaxFixedPrecision.
std::string format_fixed(double x, std::uint64_t p, bool comma);

// "-1234567.891" -> "-1,234,567.891"; the text after the integer digits is kept.
std::string insert_thousands(std::string_view text);

// Exact rounding for ".Nf" and ".+Nf" with one or two digits N; nothing for
// every other spec (the caller formats the nearest double instead).
std::optional<std::string> format_fraction(const mpq_class& q, std::string_view spec);

// Pads sign + prefix + digits to the requested width (counted in characters).
std::string pad_formatted(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view digits, char default_align);

}  // namespace qv
