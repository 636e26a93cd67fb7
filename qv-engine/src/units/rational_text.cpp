#include "units/rational_text.hpp"

#include <charconv>
#include <cstdint>
#include <string>

#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

bool all_digits(std::string_view s) {
  for (char c : s)
    if (!is_ascii_digit(c)) return false;
  return true;
}

// An optional sign, then one or more decimal digits, nothing else.
std::optional<std::int64_t> parse_i64(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !all_digits(s)) return std::nullopt;
  // Digits are read with their sign so that the most negative value reads.
  std::string signed_digits = negative ? "-" : "";
  signed_digits += s;
  std::int64_t v = 0;
  const char* end = signed_digits.data() + signed_digits.size();
  auto [ptr, ec] = std::from_chars(signed_digits.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::optional<Ratio> parse_fraction(std::string_view text, std::size_t slash) {
  auto n = parse_i64(trim_white_space(text.substr(0, slash)));
  auto d = parse_i64(trim_white_space(text.substr(slash + 1)));
  if (!n || !d || *d == 0) return std::nullopt;
  return ratio_make(*n, *d);
}

std::optional<Ratio> parse_decimal(std::string_view text, std::size_t point) {
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = text.substr(point + 1);
  while (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) whole.remove_prefix(1);
  // A sign after the point would otherwise become the sign of the joined
  // digits (".-5" reading as -1/20); only digits may follow the point.
  if (!all_digits(fraction) || fraction.size() > 18) return std::nullopt;
  auto n = parse_i64(std::string(whole) + std::string(fraction));
  if (!n) return std::nullopt;
  std::int64_t scale = 1;
  for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
  std::int64_t signed_n = text.front() == '-' ? -*n : *n;
  return ratio_make(signed_n, scale);
}

}  // namespace

std::optional<Ratio> parse_rational(std::string_view text) {
  text = trim_white_space(text);
  if (auto slash = text.find('/'); slash != std::string_view::npos) return parse_fraction(text, slash);
  if (auto point = text.find('.'); point != std::string_view::npos) return parse_decimal(text, point);
  auto n = parse_i64(text);
  if (!n) return std::nullopt;
  return ratio_make(*n, 1);
}

}  // namespace qv
