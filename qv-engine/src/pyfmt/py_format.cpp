// The format builtin: dispatch on the value's kind. Numbers never fail on a
// spec the grammar refuses; texts and other values take only the empty spec.
#include <cmath>

#include "num/number_print.hpp"
#include "py/convert.hpp"
#include "py/repr.hpp"
#include "pyfmt/format.hpp"

namespace qv {
namespace {

// The error message repeats the refused spec text, for example "format spec >10 for this value".
PyError unsupported_spec(std::string_view spec) {
  return PyError::unsupported("format spec " + std::string(spec) + " for this value");
}

// An integer under a non-empty spec; a type that is no integer presentation
// formats the integer's nearest double.
Result<std::string> format_integer(const mpz_class& v, std::string_view spec) {
  // format_int takes the sign and the magnitude separately, and its status tells whether the
  // spec's type was an integer presentation at all. A malformed integer spec therefore becomes a
  // ValueError, while a float type such as ".2f" falls through to the double below.
  IntFormatOutcome out = format_int(sgn(v), abs(v), spec);
  switch (out.status) {
    case IntFormatOutcome::Text: return std::move(out.text);
    case IntFormatOutcome::Error: return PyError::value(std::move(out.text));
    case IntFormatOutcome::NotIntegerType: break;
  }
  const double d = bigint_to_double(v);
  // A magnitude beyond the double range converts to an infinity, which is reported as Overflow
  // rather than formatted as inf.
  if (std::isinf(d)) return PyError::overflow();
  return format_float(d, spec);
}

Result<std::string> format_big_int(const mpz_class& v, std::string_view spec) {
  // The plainest specs skip format_int. For example, -1234567 under "," gives "-1234567", and
  // insert_thousands groups it to "-1,234,567".
  if (spec.empty() || spec == "d") return int_to_decimal(v);
  if (spec == "," || spec == ",d") {
    QV_TRY(std::string digits, int_to_decimal(v));
    return insert_thousands(digits);
  }
  return format_integer(v, spec);
}

Result<std::string> format_complex(double re, double im, std::string_view spec) {
  QV_TRY(std::string re_text, format_float(re, spec));
  QV_TRY(std::string im_text, format_float(im, spec));
  // The "+" joiner is added only when the imaginary text has no sign. With re 1 and im 2 under
  // ".1f" the result is "1.0+2.0j", and with im -2 it is "1.0-2.0j".
  const bool signed_im = !im_text.empty() && (im_text[0] == '-' || im_text[0] == '+');
  return re_text + (signed_im ? "" : "+") + im_text + "j";
}

Result<std::string> format_fraction_value(const mpq_class& q, std::string_view spec) {
  // When format_fraction gives nothing, the value is formatted as the double of its numerator over
  // its denominator.
  if (auto text = format_fraction(q, spec)) return std::move(*text);
  return format_float(rational_to_double(q.get_num(), q.get_den()), spec);
}

}  // namespace

Result<std::string> py_format(const PyValue& v, std::string_view spec) {
  switch (v.kind()) {
    case Kind::Bool:
      // A bool under a non-empty spec formats as the integer 0 or 1, so True under "d" gives "1".
      if (spec.empty()) return std::string(v.as_bool() ? "True" : "False");
      return format_integer(mpz_class(v.as_bool() ? 1 : 0), spec);
    case Kind::Int:
      if (spec.empty()) return std::to_string(v.as_int());
      return format_integer(bigint_from_i64(v.as_int()), spec);
    case Kind::BigInt: return format_big_int(v.bigint(), spec);
    case Kind::Float:
      if (spec.empty()) return float_repr(v.as_float());
      return format_float(v.as_float(), spec);
    case Kind::Complex:
      if (spec.empty()) return py_str(v);
      return format_complex(v.re(), v.im(), spec);
    case Kind::Fraction:
      if (spec.empty()) return py_str(v);
      return format_fraction_value(v.fraction(), spec);
    case Kind::Str:
      if (spec.empty()) return v.str();
      return unsupported_spec(spec);
    default:
      if (spec.empty()) return py_str(v);
      return unsupported_spec(spec);
  }
}

}  // namespace qv
