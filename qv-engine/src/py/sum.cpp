/*
 * Sums an iterable the way the runtime's sum builtin does, in up to three phases. py_sum collects
 * the values, then adds exactly with py_add while the running total is an int or big int and each
 * value is an integer. If values remain and the total and every remaining value are real,
 * sum_doubles finishes them in doubles with compensation; otherwise py_add goes on in order.
 */
#include <algorithm>
#include <cmath>

#include "py/arith.hpp"
#include "py/containers.hpp"
#include "py/convert.hpp"

namespace qv {

namespace {

bool is_int_total(const PyValue& v) { return v.is(Kind::Int) || v.is(Kind::BigInt); }

// Compensated (Neumaier) summation of the remaining real values, starting
// from the running total.
PyResult sum_doubles(const PyValue& total, const PyVec& values, std::size_t from) {
  QV_TRY(double f, py_to_float(total));
  double c = 0.0;
  for (std::size_t i = from; i < values.size(); ++i) {
    QV_TRY(double x, py_to_float(values[i]));
    const double t = f + x;
    // The error is taken from the smaller operand. For f = 1e16 and values 1.0, 1.0, each t rounds
    // to 1e16 while c grows to 2, so the result is 1e16 + 2 rather than 1e16.
    if (std::fabs(x) > std::fabs(f) || std::isnan(x) || std::isnan(f))
      c += (x - t) + f;
    else
      c += (f - t) + x;
    f = t;
  }
  // An infinite or NaN compensation only says the sum overflowed.
  if (std::isfinite(c) && c != 0.0) return PyValue::flt(f + c);
  return PyValue::flt(f);
}

}  // namespace

PyResult py_sum(const PyValue& v, const std::optional<PyValue>& start) {
  QV_TRY(PyVec values, py_collect(v));
  PyValue total = start ? *start : PyValue::integer(0);
  std::size_t i = 0;
  // Exact integer phase.
  for (; i < values.size() && is_int_total(total) && is_integer(values[i]); ++i) {
    QV_TRY(total, py_add(total, values[i]));
  }
  // Only integers were seen, so the result is exact; an empty input returns start, or 0.
  if (i == values.size()) return total;
  const bool all_real = is_real(total) && std::all_of(values.begin() + std::ptrdiff_t(i), values.end(),
                                                      [](const PyValue& x) { return is_real(x); });
  if (all_real) return sum_doubles(total, values, i);
  // Any other mix, such as complex values or lists, is added in order, and the first py_add error
  // ends the sum.
  for (; i < values.size(); ++i) {
    QV_TRY(total, py_add(total, values[i]));
  }
  return total;
}

}  // namespace qv
