#pragma once
// Builders of runtime values and a text form of results for the procedure
// tests: a value is shown by its repr (so 0, 0.0, -0.0 and True differ), an
// error as its kind and text, e.g. "Value: no root in the interval".
#include <gmpxx.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "py/distance.hpp"
#include "py/body.hpp"
#include "py/repr.hpp"
#include "py/value.hpp"

namespace qv::act::test_support {

using body::V;

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline V F(double d) { return V(PyValue::flt(d)); }
inline V I(std::int64_t i) { return V(PyValue::integer(i)); }
inline V B(bool b) { return V::boolean(b); }
inline V S(const char* s) { return V(py_str_new(s)); }
inline V None() { return V(); }
inline V L(std::initializer_list<V> xs) { return body::list(xs); }
inline V T(std::initializer_list<V> xs) { return body::tuple(xs); }
inline V Q(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return V(py_fraction_new(q));
}
// 10**e as a big int.
inline V Big10(unsigned long e) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
  return V(py_int_from_bigint(z));
}

inline std::string show(const PyResult& r) {
  if (r.ok()) return py_repr(r.value());
  std::string s = error_kind_name(r.error().kind);
  if (r.error().carries_text()) s.append(": ").append(r.error().text);
  return s;
}

// The double of a float result, NaN for anything else.
inline double as_double(const PyResult& r) {
  return r.ok() && r.value().is(Kind::Float) ? r.value().as_float() : kNaN;
}

}  // namespace qv::act::test_support
