// The distance of two values for the re-run check, written in the runtime's
// own operations so that its work steps and errors are those of a procedure
// body doing the same, and the debug text of runtime errors.
#include "py/distance.hpp"

#include <unicode/uchar.h>

#include <cmath>
#include <limits>

#include "py/arith.hpp"
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/convert.hpp"
#include "py/plain_numbers.hpp"
#include "py/work.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

PyValue infinite() { return PyValue::flt(std::numeric_limits<double>::infinity()); }

bool is_sequence(const PyValue& v) { return v.is(Kind::List) || v.is(Kind::Tuple); }

PyResult sequence_distance(const PyValue& a, const PyValue& b) {
  if (!is_sequence(a) || !is_sequence(b)) return infinite();
  QV_TRY(PyValue len_a, py_len(a));
  QV_TRY(PyValue len_b, py_len(b));
  if (!py_eq(len_a, len_b)) return infinite();
  QV_TRY(PyValue pairs, py_zip(a, b));
  PyVec distances;
  for (const PyValue& pair : pairs.list().items) {
    const PyVec& xy = pair.tuple().items;
    QV_TRY(PyValue d, value_distance(xy[0], xy[1]));
    distances.push_back(std::move(d));
  }
  // max(distances + [0.0])
  QV_TRY(PyValue candidates, py_add(py_list_new(std::move(distances)), py_list_new({PyValue::flt(0.0)})));
  return py_min_max({candidates}, true);
}

bool is_int_or_float(const PyValue& v) { return v.is(Kind::Int) || v.is(Kind::Float); }

// number_distance of two ints or floats, step for step on their doubles:
// the same work steps (the subtraction, the comparisons with the threshold,
// the one of max, the division) and the same outcome, without a PyResult
// per step.
PyResult plain_number_distance(const PyValue& a, const PyValue& b) {
  const double x = plain_double(a), y = plain_double(b);
  if (!work_tick_ok()) return work_limit_error();
  const double d = std::fabs(x - y);
  if (d == 0.0) return PyValue::flt(0.0);
  const double ax = std::fabs(x), ay = std::fabs(y);
  constexpr double kTiny = 1e-15;
  if (!work_tick_ok()) return work_limit_error();
  if (ax < kTiny) {
    if (!work_tick_ok()) return work_limit_error();
    if (ay < kTiny) return PyValue::flt(0.0);
  }
  if (!work_tick_ok()) return work_limit_error();
  const double scale = ax < ay ? ay : ax;  // max(): the first of equals, never a later NaN
  if (!work_tick_ok()) return work_limit_error();
  if (scale == 0.0) return PyError::zero_division();
  return PyValue::flt(d / scale);
}

// The errors that mean "these values do not compare" rather than a failure.
bool means_incomparable(const PyError& e) {
  return e.kind == ErrorKind::Value || e.kind == ErrorKind::Type ||
         (e.kind == ErrorKind::Other && e.text == "TypeError");
}

bool printable(char32_t cp) {
  if (cp == U' ') return true;
  switch (u_charType(static_cast<UChar32>(cp))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return false;
    default: return true;
  }
}

}  // namespace

PyResult number_distance(const PyValue& a, const PyValue& b) {
  QV_TRY(PyValue x, py_float(a));
  QV_TRY(PyValue y, py_float(b));
  QV_TRY(PyValue diff, py_sub(x, y));
  QV_TRY(PyValue d, py_abs(diff));
  if (py_eq(d, PyValue::flt(0.0))) return PyValue::flt(0.0);
  QV_TRY(PyValue ax, py_abs(x));
  QV_TRY(PyValue ay, py_abs(y));
  const PyValue tiny = PyValue::flt(1e-15);
  QV_TRY(PyValue x_tiny, py_less(ax, tiny));
  if (py_truthy(x_tiny)) {
    QV_TRY(PyValue y_tiny, py_less(ay, tiny));
    if (py_truthy(y_tiny)) return PyValue::flt(0.0);
  }
  QV_TRY(PyValue scale, py_min_max({ax, ay}, true));
  return py_truediv(d, scale);
}

PyResult value_distance(const PyValue& a, const PyValue& b) {
  // Sequences that hold themselves would otherwise recurse without end.
  DepthScope depth;
  if (depth.too_deep()) return recursion_error();
  if (is_sequence(a) || is_sequence(b)) return sequence_distance(a, b);
  const auto text_or_bool = [](const PyValue& v) { return v.is(Kind::Str) || v.is(Kind::Bool); };
  if (text_or_bool(a) || text_or_bool(b)) return PyValue::flt(py_eq(a, b) ? 0.0 : std::numeric_limits<double>::infinity());
  if (is_int_or_float(a) && is_int_or_float(b)) return plain_number_distance(a, b);
  PyResult r = number_distance(a, b);
  if (!r && means_incomparable(r.error())) return infinite();
  return r;
}

const char* error_kind_name(ErrorKind k) {
  switch (k) {
    case ErrorKind::Value: return "Value";
    case ErrorKind::ZeroDivision: return "ZeroDivision";
    case ErrorKind::Overflow: return "Overflow";
    case ErrorKind::Type: return "Type";
    case ErrorKind::Key: return "Key";
    case ErrorKind::Index: return "Index";
    case ErrorKind::Unsupported: return "Unsupported";
    case ErrorKind::Other: return "Other";
  }
  return "Other";
}

std::string debug_quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = utf8_next(text, pos);
    switch (cp) {
      case U'"': out += "\\\""; break;
      case U'\\': out += "\\\\"; break;
      case U'\t': out += "\\t"; break;
      case U'\r': out += "\\r"; break;
      case U'\n': out += "\\n"; break;
      case U'\0': out += "\\0"; break;
      default:
        if (printable(cp)) {
          utf8_append(out, cp);
        } else {
          std::string hex;
          for (char32_t c = cp; c != 0 || hex.empty(); c >>= 4) hex.insert(hex.begin(), kHex[c & 0xF]);
          out += "\\u{";
          out += hex;
          out += '}';
        }
    }
  }
  out += '"';
  return out;
}

std::string py_error_debug(const PyError& e) {
  std::string out = error_kind_name(e.kind);
  if (e.carries_text()) {
    out += '(';
    out += debug_quoted(e.text);
    out += ')';
  }
  return out;
}

}  // namespace qv
