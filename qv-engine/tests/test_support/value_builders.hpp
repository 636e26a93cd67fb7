#pragma once
// Short builders of runtime values for the tables of the runtime's tests:
// I(1), F(0.5), L({I(1), S("a")}), Q(1, 3), Z("1" + 30 zeros) and so on.
#include <gmpxx.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "num/float_constants.hpp"
#include "py/value.hpp"
#include "test_support/big_numbers.hpp"

namespace qv::test_support {

using qv::kInf;
using qv::kNaN;

PyValue I(std::int64_t i);
PyValue F(double d);
PyValue B(bool b);
PyValue S(const char* s);
PyValue C(double re, double im);
PyValue None();
PyValue L(std::initializer_list<PyValue> items);
PyValue L(PyVec items);
PyValue T(std::initializer_list<PyValue> items);
PyValue T(PyVec items);
// A set of members that are pairwise unequal.
PyValue Set(std::initializer_list<PyValue> items);
PyValue Set(PyVec items);
PyValue D(std::initializer_list<std::pair<PyValue, PyValue>> pairs);
// The Fraction n/d in lowest terms.
PyValue Q(long n, long d);
PyValue Q(const mpz_class& n, const mpz_class& d);
// An integer built exactly: an int when it fits 64 bits, else a big int.
PyValue Z(const mpz_class& z);
PyValue Z(const char* decimal);
// 2**e + plus and 10**e, as an int or a big int.
PyValue P2(unsigned long e, long plus = 0);
PyValue Big10(unsigned long e);
// A big int that must not fit 64 bits (guards the test's own constants).
PyValue Big(const mpz_class& z);

}  // namespace qv::test_support
