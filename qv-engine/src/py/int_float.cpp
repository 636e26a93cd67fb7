/*
 * Implements the int() and float() builtins over runtime values. py_int truncates floats,
 * fractions and symbolic or multiprecision values toward zero. It parses texts as base-10 literals
 * with an optional sign, surrounding space and single underscores between digits, and refuses more
 * than kMaxIntDigits digits before any big-integer conversion. py_float parses texts with
 * parse_float_text and converts every other kind through py_to_float.
 */
#include <cmath>
#include <string>

#include "num/float_text.hpp"
#include "num/number_print.hpp"
#include "py/builtins.hpp"
#include "py/convert.hpp"
#include "py/repr.hpp"
#include "py/sym_value.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// ASCII digits with single underscores between them; no other script's digits.
bool valid_digit_part(std::string_view d) {
  if (d.empty() || d.front() == '_' || d.back() == '_') return false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (d[i] == '_') {
      // d[i + 1] stays in range: the last character was checked not to be '_', so an underscore is
      // never last.
      if (d[i + 1] == '_') return false;
    } else if (!is_ascii_digit(d[i])) {
      return false;
    }
  }
  return true;
}

PyResult int_from_text(const std::string& text) {
  std::string_view s = trim_py_space(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // A lone sign, a doubled sign such as "+-5", or a blank text fails here, because s is then empty
  // or begins with a non-digit.
  if (!valid_digit_part(s)) return PyError::value("invalid literal for int() with base 10: " + py_repr_str(text));
  std::string digits;
  digits.reserve(s.size() + 1);
  if (negative) digits += '-';
  for (char c : s)
    if (c != '_') digits += c;
  // The count excludes the sign, so "-1_000" gives digits "-1000" and a count of 4.
  const std::size_t count = digits.size() - (negative ? 1 : 0);
  // Refused before any conversion, so the work stays bounded by the limit.
  if (count > std::size_t(kMaxIntDigits))
    return PyError::value("Exceeds the limit (" + std::to_string(kMaxIntDigits) +
                          " digits) for integer string conversion: value has " + std::to_string(count) +
                          " digits; use sys.set_int_max_str_digits() to increase the limit");
  return py_int_from_bigint(mpz_class(digits, 10));
}

PyResult int_from_float(double x) {
  if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(x)) return PyError::overflow();
  // Only finite values get here; trunc rounds toward zero, so -2.7 becomes -2.
  return py_int_from_float(std::trunc(x));
}

PyResult int_from_fraction(const mpq_class& q) {
  mpz_class t;
  // mpz_tdiv_q truncates toward zero, so -7/2 gives -3, matching the float path.
  mpz_tdiv_q(t.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return py_int_from_bigint(t);
}

}  // namespace

PyResult py_int(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int: return PyValue::integer(v.small_int());
    case Kind::BigInt: return v;
    case Kind::Float: return int_from_float(v.as_float());
    case Kind::Fraction: return int_from_fraction(v.fraction());
    case Kind::Str: return int_from_text(v.str());
    // A Rational expression is truncated exactly; other symbolic values and
    // multiprecision values are truncated through their float value.
    case Kind::Sym:
      if (const mpq_class* q = sym_value_rational(v)) return int_from_fraction(*q);
      [[fallthrough]];
    case Kind::Mpf: {
      QV_TRY(double x, py_to_float(v));
      return int_from_float(x);
    }
    default: return PyError::operand("int");
  }
}

PyResult py_float(const PyValue& v) {
  if (v.kind() == Kind::Str) {
    if (auto x = parse_float_text(v.str())) return PyValue::flt(*x);
    return PyError::value("could not convert string to float: " + py_repr_str(v.str()));
  }
  QV_TRY(double x, py_to_float(v));
  return PyValue::flt(x);
}

}  // namespace qv
