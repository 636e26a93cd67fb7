/*
 * Measures how much of a text's start is a decimal number.
 */
#include "num/decimal_text.hpp"

#include "text/ascii_digit.hpp"

namespace qv {

namespace {

std::size_t skip_digits(std::string_view t, std::size_t i) {
  while (i < t.size() && is_ascii_digit(t[i])) ++i;
  return i;
}

}  // namespace

std::size_t decimal_length(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t int_end = skip_digits(t, i);
  std::size_t digits = int_end - i;
  i = int_end;
  if (i < t.size() && t[i] == '.') {
    const std::size_t frac_end = skip_digits(t, i + 1);
    digits += frac_end - (i + 1);
    i = frac_end;
  }
  // Digits are counted on both sides of the point, so "+", "." and ".e5" give 0.
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const std::size_t exp_end = skip_digits(t, j);
    // An exponent with no digits is not taken: i stays at the end of the mantissa.
    if (exp_end > j) i = exp_end;
  }
  return i;
}

bool is_decimal_text(std::string_view text) { return !text.empty() && decimal_length(text) == text.size(); }

}  // namespace qv
