/*
 * Helpers for operator tests that build expected values and check results exactly. The short
 * builders wrap the PyValue constructors, and pow2 and pow10 make exact big constants. same_value
 * compares kind first and then payload, recursing through lists, tuples and sets. The describe
 * overloads render values, errors and outcomes for failure messages. result_is, reached through
 * EXPECT_OUTCOME, passes a PyResult only when it lands on the same side as the expected Outcome
 * and matches it.
 */
#pragma once
// Value builders and exact-match assertions for the operator tests. Results
// are compared by kind and payload (floats bit for bit) so that an int never
// passes for a big int, a Fraction for an int, or 0.0 for -0.0.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <variant>

#include "py/value.hpp"

namespace qv::arith_test {

inline PyValue I(std::int64_t i) { return PyValue::integer(i); }
inline PyValue F(double d) { return PyValue::flt(d); }
inline PyValue C(double re, double im) { return PyValue::complex(re, im); }
inline PyValue B(bool b) { return PyValue::boolean(b); }
inline PyValue S(const char* s) { return py_str_new(s); }
inline PyValue L(PyVec items) { return py_list_new(std::move(items)); }
inline PyValue T(PyVec items) { return py_tuple_new(std::move(items)); }
inline PyValue Set(PyVec items) { return py_set_from_unique(std::move(items)); }
inline PyValue None() { return PyValue::none(); }
// Shifts one left by e bits, so pow2(64) is 2^64, one more than the largest unsigned 64-bit value.
inline mpz_class pow2(unsigned long e) { return mpz_class(1) << e; }
inline mpz_class pow10(unsigned long e) {
  mpz_class z;
  // Computes 10^e exactly in arbitrary precision.
  mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
  return z;
}
// An integer value built exactly: an int when it fits 64 bits, else a big int.
inline PyValue Z(const mpz_class& z) { return py_int_from_bigint(z); }
inline PyValue Z(const char* decimal) { return py_int_from_bigint(mpz_class(decimal)); }
// A big int that must not fit 64 bits (guards the test's own constants).
inline PyValue Big(const mpz_class& z) {
  PyValue v = py_int_from_bigint(z);
  // EXPECT_EQ records a failure but lets the test continue, so the value is returned either way.
  EXPECT_EQ(v.kind(), Kind::BigInt);
  return v;
}
inline PyValue Q(const mpz_class& n, const mpz_class& d) {
  mpq_class q(n, d);
  // canonicalize removes common factors and makes the denominator positive, so Q(2, -4) becomes
  // -1/2 before the Fraction is built.
  q.canonicalize();
  return py_fraction_new(q);
}

inline bool same_double(double x, double y) {
  // Any NaN matches any other NaN. All other doubles compare by their bytes, so 0.0 and -0.0
  // differ even though they compare equal with ==.
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  return std::memcmp(&x, &y, sizeof x) == 0;
}

inline bool same_value(const PyValue& x, const PyValue& y);
inline bool same_items(const PyVec& x, const PyVec& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!same_value(x[i], y[i])) return false;
  return true;
}
inline bool same_value(const PyValue& x, const PyValue& y) {
  // The kind check comes first, so int 1, float 1.0 and True never match one another. Kinds
  // missing from the switch never match.
  if (x.kind() != y.kind()) return false;
  switch (x.kind()) {
    case Kind::None: return true;
    case Kind::Bool: return x.as_bool() == y.as_bool();
    case Kind::Int: return x.as_int() == y.as_int();
    case Kind::BigInt: return x.bigint() == y.bigint();
    case Kind::Float: return same_double(x.as_float(), y.as_float());
    case Kind::Complex: return same_double(x.re(), y.re()) && same_double(x.im(), y.im());
    case Kind::Fraction: return x.fraction() == y.fraction();
    case Kind::Str: return x.str() == y.str();
    case Kind::List: return same_items(x.list().items, y.list().items);
    case Kind::Tuple: return same_items(x.tuple().items, y.tuple().items);
    // Set items are compared in stored order, so two sets holding the same items in different
    // orders do not match.
    case Kind::Set: return same_items(x.set().items, y.set().items);
    default: return false;
  }
}

inline std::string describe(const PyValue& v);
inline std::string describe_items(const PyVec& items, const char* open, const char* close) {
  std::string s = open;
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + describe(items[i]);
  return s + close;
}
inline std::string describe(const PyValue& v) {
  std::ostringstream o;
  // Seventeen significant digits are enough to tell any two distinct doubles apart in a message.
  o.precision(17);
  switch (v.kind()) {
    case Kind::None: return "None";
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    case Kind::Int: o << "int " << v.as_int(); break;
    case Kind::BigInt: {
      const auto bits = mpz_sizeinbase(v.bigint().get_mpz_t(), 2);
      // Integers wider than 256 bits are reported by their bit count to keep failure messages
      // short.
      if (bits > 256) return "big int of " + std::to_string(bits) + " bits";
      o << "big int " << v.bigint().get_str();
      break;
    }
    case Kind::Float: o << "float " << v.as_float(); break;
    case Kind::Complex: o << "complex (" << v.re() << ", " << v.im() << ")"; break;
    case Kind::Fraction: o << "Fraction " << v.fraction().get_str(); break;
    case Kind::Str: return "str '" + v.str() + "'";
    case Kind::List: return describe_items(v.list().items, "[", "]");
    case Kind::Tuple: return describe_items(v.tuple().items, "(", ")");
    case Kind::Set: return "set " + describe_items(v.set().items, "{", "}");
    default: o << "value of kind " << int(v.kind());
  }
  return o.str();
}
inline std::string describe(const PyError& e) {
  // The table is indexed by the integer value of e.kind, so its order follows the order of the
  // error kinds.
  static const char* names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
  std::string s = names[int(e.kind)];
  return e.carries_text() ? s + "(\"" + e.text + "\")" : s;
}

// What an operation is expected to give: a value or an error.
using Outcome = std::variant<PyValue, PyError>;
inline std::string describe(const Outcome& o) {
  // Variant index 0 holds an expected value and index 1 an expected error.
  return o.index() == 0 ? describe(std::get<0>(o)) : describe(std::get<1>(o));
}
inline std::string describe(const PyResult& r) { return r.ok() ? describe(r.value()) : describe(r.error()); }

// Takes the shape EXPECT_PRED_FORMAT2 calls: both expression texts, then both arguments. The
// second text goes unused.
inline ::testing::AssertionResult result_is(const char* expr, const char*, const PyResult& r, const Outcome& want) {
  // A result passes only on the expected side: an ok result equal by same_value, or a failure
  // whose error compares equal.
  const bool ok = want.index() == 0 ? r.ok() && same_value(r.value(), std::get<0>(want))
                                    : !r.ok() && r.error() == std::get<1>(want);
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << expr << " gave " << describe(r) << ", expected " << describe(want);
}

}  // namespace qv::arith_test

// Because the macro passes the argument texts, each failure message names the checked expression.
#define EXPECT_OUTCOME(result, want) EXPECT_PRED_FORMAT2(::qv::arith_test::result_is, result, want)
