#pragma once
// Steps that the arithmetic operators and the power share. Internal to the
// runtime's operators.
#include <gmpxx.h>

#include <cstdint>
#include <utility>

#include "py/convert.hpp"
#include "py/value.hpp"

namespace qv {

// Exact integer results may hold at most this many bits; larger ones are
// refused so that no request can make the runtime build an unbounded integer.
inline constexpr std::uint64_t kMaxExactBits = 4194304;

// A bool, int or big int as a big integer; `scratch` holds the converted
// small value so that a big int is read without a copy.
inline const mpz_class& integer_mpz(const PyValue& v, mpz_class& scratch) {
  if (v.is(Kind::BigInt)) return v.bigint();
  mpz_set_si(scratch.get_mpz_t(), long(v.small_int()));
  return scratch;
}

// A Fraction result is held to the same bound, part by part: repeated
// products or sums of Fractions would otherwise double in size at each step.
inline PyResult bounded_fraction(mpq_class q) {
  if (mpz_sizeinbase(q.get_num_mpz_t(), 2) > kMaxExactBits || mpz_sizeinbase(q.get_den_mpz_t(), 2) > kMaxExactBits)
    return PyError::unsupported(kBeyond64Bits);
  return py_fraction_new(std::move(q));
}

inline bool either_is(const PyValue& a, const PyValue& b, Kind k) { return a.is(k) || b.is(k); }

// Either operand a big int, both integers.
inline bool is_bigint_pair(const PyValue& a, const PyValue& b) {
  return either_is(a, b, Kind::BigInt) && is_integer(a) && is_integer(b);
}

// The float step's conversions: the left operand first, then the right; the
// first error is the result.
inline Result<std::pair<double, double>> float_operands(const PyValue& a, const PyValue& b) {
  QV_TRY(double x, py_to_float(a));
  QV_TRY(double y, py_to_float(b));
  return std::pair{x, y};
}

}  // namespace qv
