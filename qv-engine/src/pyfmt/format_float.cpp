// Floats under a format spec: the core text of each presentation type, the
// padded form, and the plain reader that formats a number even when its spec
// is not valid grammar.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "num/number_print.hpp"
#include "pyfmt/decimal_run.hpp"
#include "pyfmt/format.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

// The four spec fields that shape a float's core text.
struct FloatFields {
  bool plus = false;
  bool comma = false;
  std::optional<std::uint64_t> precision;
  std::string type;
};

// The lenient reading of a spec the grammar refused: "+", ",", a precision
// part and a type part; whatever else is there is ignored.
FloatFields read_plain(std::string_view s) {
  FloatFields f;
  std::size_t pos = 0;
  if (pos < s.size() && s[pos] == '+') {
    f.plus = true;
    ++pos;
  }
  if (pos < s.size() && s[pos] == ',') {
    f.comma = true;
    ++pos;
  }
  std::size_t cut = pos;
  while (cut < s.size() && s[cut] != '%' && !std::isalpha(static_cast<unsigned char>(s[cut]))) ++cut;

  std::string_view digits = s.substr(pos, cut - pos);
  if (!digits.empty() && digits[0] == '.') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    if (!digits.empty() && pyfmt_detail::digit_run(digits, 0) == digits.size())
      f.precision = pyfmt_detail::parse_u64(digits);
  }
  f.type = std::string(s.substr(cut));
  return f;
}

// Scientific notation with exactly p digits after the point, rounded like
// format_fixed: to_chars with a precision expands the exact binary value and
// rounds it half to even, as printf does.
std::string format_exponent(double x, std::uint64_t p) {
  p = std::min(p, kMaxFixedPrecision);  // callers refuse larger precisions
  // Sign, one digit, the point and "e+308".
  std::string buf(16 + p, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, int(p));
  buf.resize(std::size_t(res.ptr - buf.data()));
  return buf;
}

// The presentation character; '?' for a multi-byte or multi-character type,
// which no row of the table names.
char type_char(const std::string& type) {
  if (type.empty()) return 0;
  return type.size() == 1 ? type[0] : '?';
}

std::string significant(double x, std::optional<std::uint64_t> p, std::uint64_t absent, bool comma) {
  // Trailing zeros are dropped, so any count beyond the digits a double can
  // hold prints the same text as the largest count format_significant takes.
  std::string out = format_significant(x, std::min<std::uint64_t>(p.value_or(absent), 65536));
  return comma ? insert_thousands(out) : out;
}

std::string to_upper_ascii(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Digits past this bound would have to be written out one by one.
bool precision_too_big(double x, std::optional<std::uint64_t> p) {
  return std::isfinite(x) && p.value_or(6) > kMaxFixedPrecision;
}

Result<std::string> core_text(double x, const FloatFields& f) {
  const char t = type_char(f.type);
  std::string out;
  switch (t) {
    case 0: out = significant(x, f.precision, 12, f.comma); break;
    case 'g':
    case 'G': out = significant(x, f.precision, 6, f.comma); break;
    case '%':
      if (precision_too_big(x * 100.0, f.precision)) return PyError::value("precision too big");
      out = format_fixed(x * 100.0, f.precision.value_or(6), f.comma) + "%";
      break;
    case 'e':
    case 'E':
      if (precision_too_big(x, f.precision)) return PyError::value("precision too big");
      out = std::isfinite(x) ? format_exponent(x, f.precision.value_or(6)) : format_significant(x, 6);
      break;
    case 'f':
    case 'F':
      if (precision_too_big(x, f.precision)) return PyError::value("precision too big");
      out = format_fixed(x, f.precision.value_or(6), f.comma);
      break;
    default: out = float_repr(x); break;
  }
  if (t == 'E' || t == 'F' || t == 'G') out = to_upper_ascii(std::move(out));
  if (f.plus && (out.empty() || out[0] != '-')) out.insert(out.begin(), '+');
  return out;
}

}  // namespace

std::string format_fixed(double x, std::uint64_t p, bool comma) {
  // The %g text for inf and nan: a NaN's sign is not written.
  if (!std::isfinite(x)) return format_significant(x, 6);
  std::string out = format_fixed(x, int(std::min(p, kMaxFixedPrecision)));
  return comma ? insert_thousands(out) : out;
}

Result<std::string> format_float(double x, std::string_view spec_text) {
  if (spec_text.empty()) return float_repr(x);
  const auto spec = parse_format_spec(spec_text);
  if (!spec) return core_text(x, read_plain(spec_text));

  const FloatFields fields{spec->sign == '+', spec->grouping == ',', spec->precision, spec->type};
  const bool padded = spec->width != 0 || spec->align || spec->sign == ' ';
  if (!padded) return core_text(x, fields);

  std::string core;
  if (spec->sign != '+' && !spec->grouping && !spec->precision && spec->type.empty()) {
    core = float_repr(x);
  } else {
    QV_TRY(core, core_text(x, fields));
  }
  std::string_view body = core;
  std::string_view sign = spec->sign == ' ' ? " " : "";
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    sign = body.substr(0, 1);
    body.remove_prefix(1);
  }
  return pad_formatted(*spec, sign, "", body, '>');
}

}  // namespace qv
