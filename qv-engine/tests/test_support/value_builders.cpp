/*
 * Builds runtime values for the tests through the runtime's own constructors. Integers given as
 * mpz go through py_int_from_bigint, which picks an int or a big int, and Big checks that the
 * result really is a big int.
 */
#include "test_support/value_builders.hpp"

#include <gtest/gtest.h>

namespace qv::test_support {

PyValue I(std::int64_t i) { return PyValue::integer(i); }
PyValue F(double d) { return PyValue::flt(d); }
PyValue B(bool b) { return PyValue::boolean(b); }
PyValue S(const char* s) { return py_str_new(s); }
PyValue C(double re, double im) { return PyValue::complex(re, im); }
PyValue None() { return PyValue::none(); }
PyValue L(std::initializer_list<PyValue> items) { return py_list_new(PyVec(items)); }
PyValue L(PyVec items) { return py_list_new(std::move(items)); }
PyValue T(std::initializer_list<PyValue> items) { return py_tuple_new(PyVec(items)); }
PyValue T(PyVec items) { return py_tuple_new(std::move(items)); }
PyValue Set(std::initializer_list<PyValue> items) { return py_set_from_unique(PyVec(items)); }
PyValue Set(PyVec items) { return py_set_from_unique(std::move(items)); }
PyValue D(std::initializer_list<std::pair<PyValue, PyValue>> pairs) { return py_dict_new(PyPairs(pairs)); }

PyValue Q(long n, long d) { return Q(mpz_class(n), mpz_class(d)); }
PyValue Q(const mpz_class& n, const mpz_class& d) {
  // canonicalize puts the Fraction in lowest terms with a positive denominator: Q(2, 4) gives 1/2
  // and Q(1, -3) gives -1/3.
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}

PyValue Z(const mpz_class& z) { return py_int_from_bigint(z); }
PyValue Z(const char* decimal) { return py_int_from_bigint(mpz_class(decimal)); }
// plus is added to the exact power before conversion, so P2(64, -1) is 2**64 - 1 with no overflow.
PyValue P2(unsigned long e, long plus) { return py_int_from_bigint(pow2(e) + plus); }
PyValue Big10(unsigned long e) { return py_int_from_bigint(pow10(e)); }

PyValue Big(const mpz_class& z) {
  PyValue v = py_int_from_bigint(z);
  // EXPECT_EQ is non-fatal: the value is returned even when it fit 64 bits.
  EXPECT_EQ(v.kind(), Kind::BigInt);
  return v;
}

}  // namespace qv::test_support
