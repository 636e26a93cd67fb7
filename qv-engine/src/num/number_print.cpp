#include "num/number_print.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace qv {

namespace {

// A double's exact decimal expansion has at most 767 significant digits, so
// from this count on more digits only add zeros that the layout drops (and
// the exponent, at most 308, stays below the count).
constexpr std::uint64_t kExactDigits = 1100;

// Digits and decimal exponent of |x| read in place from std::to_chars output
// in scientific form ("d.ddde+XX" or "de-XX"): the first digit is moved onto
// the point so that the digits are contiguous.
struct Scientific {
  std::string_view digits;
  int exponent = 0;
};

Scientific split_scientific(char* first, char* last) {
  char* e = std::find(first, last, 'e');
  char* digits_begin = first;
  if (e - first > 1) {  // "d.ddd"
    first[1] = first[0];
    digits_begin = first + 1;
  }
  const bool negative = e[1] == '-';
  int exp = 0;
  for (const char* c = e + 2; c < last; ++c) exp = exp * 10 + (*c - '0');
  return {std::string_view(digits_begin, std::size_t(e - digits_begin)), negative ? -exp : exp};
}

// "e", the exponent's sign, and at least two digits of its magnitude.
void append_exponent(std::string& out, int e) {
  out += 'e';
  out += e < 0 ? '-' : '+';
  const int mag = e < 0 ? -e : e;
  if (mag >= 100) out += char('0' + mag / 100);
  out += char('0' + mag / 10 % 10);
  out += char('0' + mag % 10);
}

std::string_view drop_trailing_zeros(std::string_view s) {
  while (!s.empty() && s.back() == '0') s.remove_suffix(1);
  return s;
}

}  // namespace

ShortestDigits shortest_digits(double x) {
  // Without a precision, the scientific form of std::to_chars is the shortest
  // text that reads back as x, the nearest one among equals.
  std::array<char, 32> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific);
  const Scientific sci = split_scientific(buf.data(), r.ptr);
  return {std::string(sci.digits), sci.exponent};
}

std::string float_repr(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";
  std::array<char, 32> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific);
  const Scientific sci = split_scientific(buf.data(), r.ptr);
  const std::string_view d = sci.digits;
  const int k = int(d.size());
  const int e = sci.exponent;
  std::string out;
  out.reserve(32);
  if (x < 0) out += '-';
  if (e < -4 || e > 15) {
    out += d[0];
    if (k > 1) {
      out += '.';
      out += d.substr(1);
    }
    append_exponent(out, e);
  } else if (e < 0) {
    out += "0.";
    out.append(std::size_t(-e - 1), '0');
    out += d;
  } else if (e + 1 < k) {
    out += d.substr(0, std::size_t(e + 1));
    out += '.';
    out += d.substr(std::size_t(e + 1));
  } else {
    out += d;
    out.append(std::size_t(e + 1 - k), '0');
    out += ".0";
  }
  return out;
}

std::string format_fixed(double x, int decimals) {
  // The integer part of a double has at most 309 digits.
  std::string out(std::size_t(decimals) + 320, '\0');
  const auto r = std::to_chars(out.data(), out.data() + out.size(), x, std::chars_format::fixed, decimals);
  out.resize(std::size_t(r.ptr - out.data()));
  return out;
}

std::string format_significant(double x, std::uint64_t n) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (x == 0.0) return std::signbit(x) ? "-0" : "0";
  const std::uint64_t p = n == 0 ? 1 : std::min(n, kExactDigits);
  // std::to_chars with a precision is exact and rounds ties to even.
  std::array<char, kExactDigits + 16> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific,
                         int(p - 1));
  const Scientific g = split_scientific(buf.data(), r.ptr);
  const std::string_view digits = g.digits;
  const int e = g.exponent;
  std::string out;
  out.reserve(digits.size() + 8);
  if (x < 0) out += '-';
  if (e < -4 || (e >= 0 && std::uint64_t(e) >= p)) {
    out += digits[0];
    const std::string_view rest = drop_trailing_zeros(digits.substr(1));
    if (!rest.empty()) {
      out += '.';
      out += rest;
    }
    append_exponent(out, e);
  } else if (e < 0) {
    out += "0.";
    out.append(std::size_t(-e - 1), '0');
    out += drop_trailing_zeros(digits);
  } else {
    out += digits.substr(0, std::size_t(e + 1));
    const std::string_view rest = drop_trailing_zeros(digits.substr(std::size_t(e + 1)));
    if (!rest.empty()) {
      out += '.';
      out += rest;
    }
  }
  return out;
}

namespace {

PyError too_many_digits() {
  return PyError::value("Exceeds the limit (" + std::to_string(kMaxIntDigits) +
                        " digits) for integer string conversion; use sys.set_int_max_str_digits() to "
                        "increase the limit");
}

}  // namespace

Result<std::string> int_to_decimal(const mpz_class& v) {
  // Below 2^14284 every value has at most 4300 digits; from 2^14288 on every
  // value has more. Only the band between is converted to be counted.
  constexpr std::size_t kSurelyFits = 14284;
  constexpr std::size_t kSurelyTooLong = 14288;
  const std::size_t bits = sgn(v) == 0 ? 0 : mpz_sizeinbase(v.get_mpz_t(), 2);
  if (bits > kSurelyTooLong) return too_many_digits();
  std::string text = v.get_str(10);
  if (bits > kSurelyFits) {
    const std::size_t digits = text.size() - (sgn(v) < 0 ? 1 : 0);
    if (digits > std::size_t(kMaxIntDigits)) return too_many_digits();
  }
  return text;
}

std::string complex_part_repr(double x) {
  std::string s = float_repr(x);
  if (std::isfinite(x) && s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

}  // namespace qv
