/*
 * Converts runtime values to truth values, 64-bit integers, doubles, exact GMP rationals and
 * (real, imaginary) pairs, and converts between doubles and exact rationals in both directions.
 * rational_to_double does all rational rounding: bigint_to_double calls it with denominator 1, and
 * py_to_float uses both for big ints and fractions. Failures that need a reason return a Result
 * error; the rest decline with an empty optional.
 */
#include "py/convert.hpp"

#include <cmath>
#include <cstring>

#include "py/mpf_convert.hpp"
#include "py/sym_value.hpp"

namespace qv {

bool py_truthy(const PyValue& v) {
  switch (v.kind()) {
    case Kind::None: return false;
    case Kind::Bool: return v.as_bool();
    case Kind::Int: return v.as_int() != 0;
    case Kind::Float: return v.as_float() != 0.0;
    case Kind::Complex: return v.re() != 0.0 || v.im() != 0.0;
    case Kind::Fraction: return sgn(v.fraction()) != 0;
    case Kind::Str: return !v.str().empty();
    case Kind::List: return !v.list().items.empty();
    case Kind::Tuple: return !v.tuple().items.empty();
    case Kind::Dict: return !v.dict().items.empty();
    case Kind::Set: return !v.set().items.empty();
    case Kind::Pattern:
    case Kind::Match:
    case Kind::Sym:
    case Kind::Poly:
    case Kind::Mpf: return v.object()->truthy();
    default: return true;  // big ints are never zero; functions are always true
  }
}

Result<std::int64_t> py_to_i64(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return std::int64_t(v.as_bool());
    case Kind::Int: return v.as_int();
    case Kind::BigInt: return PyError::unsupported(kBeyond64Bits);
    default: return PyError::type("an integer is required");
  }
}

Result<double> py_to_float(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return v.as_bool() ? 1.0 : 0.0;
    case Kind::Int: return static_cast<double>(v.as_int());
    case Kind::BigInt: {
      double d = bigint_to_double(v.bigint());
      if (std::isinf(d)) return PyError::overflow();
      return d;
    }
    case Kind::Float: return v.as_float();
    case Kind::Fraction: return rational_to_double(v.fraction().get_num(), v.fraction().get_den());
    case Kind::Sym: return sym_value_to_float(v);
    case Kind::Mpf: return mpf_to_float(mpf_of(v));
    default: return PyError::type("a number is required");
  }
}

std::optional<mpq_class> py_to_rational(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int: return mpq_class(bigint_from_i64(v.small_int()));
    case Kind::BigInt: return mpq_class(v.bigint());
    case Kind::Fraction: return v.fraction();
    default: return std::nullopt;
  }
}

Result<mpq_class> py_as_integer_ratio(double d) {
  if (std::isnan(d)) return PyError::value("cannot convert NaN to integer ratio");
  if (std::isinf(d)) return PyError::overflow();
  if (d == 0.0) return mpq_class(0);
  // Splits the IEEE-754 bits into 11 exponent and 52 fraction bits. A normal value is (2^52 +
  // frac) * 2^(stored_exp - 1075), so 0.5, with stored_exp 1022, gives m = 2^52 and e = -53, which
  // is 1/2.
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  const int stored_exp = int((bits >> 52) & 0x7ff);
  const std::uint64_t frac = bits & ((std::uint64_t(1) << 52) - 1);
  mpz_class m;
  int e;
  if (stored_exp == 0) {  // subnormal: 2 * frac / 2^1075
    m = bigint_from_i64(std::int64_t(frac)) * 2;
    e = -1075;
  } else {
    m = bigint_from_i64(std::int64_t(frac | (std::uint64_t(1) << 52)));
    e = stored_exp - 1075;
  }
  if (d < 0) m = -m;
  mpq_class q;
  if (e >= 0) {
    mpz_class n;
    mpz_mul_2exp(n.get_mpz_t(), m.get_mpz_t(), mp_bitcnt_t(e));
    q = mpq_class(n);
  } else {
    mpz_class den;
    mpz_ui_pow_ui(den.get_mpz_t(), 2, (unsigned long)(-e));
    q = mpq_class(m, den);
    // Needed because mpq_class(m, den) does not reduce on its own; the power-of-two denominator
    // shrinks to lowest terms.
    q.canonicalize();
  }
  return q;
}

std::optional<std::pair<double, double>> py_to_complex(const PyValue& v) {
  if (v.kind() == Kind::Complex) return std::pair{v.re(), v.im()};
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Fraction:
    case Kind::Sym:
    case Kind::Mpf: {
      auto f = py_to_float(v);
      // A failed float conversion, such as a big int beyond the double range, declines here
      // instead of passing its error on.
      if (!f) return std::nullopt;
      return std::pair{f.value(), 0.0};
    }
    default: return std::nullopt;
  }
}

mpz_class bigint_from_i64(std::int64_t i) {
  mpz_class z;
  mpz_set_si(z.get_mpz_t(), long(i));
  return z;
}

double rational_to_double(const mpz_class& n, const mpz_class& d) {
  const int sign = sgn(n);
  if (sign == 0) return 0.0;
  mpz_class a = abs(n);
  const long abits = long(mpz_sizeinbase(a.get_mpz_t(), 2));
  const long dbits = long(mpz_sizeinbase(d.get_mpz_t(), 2));
  // Scale so that the integer quotient has 55 or 56 bits: enough for 53 bits
  // of mantissa, a rounding bit, and the rest folded into a sticky remainder.
  const long e = abits - dbits;
  // Example: 1/3 has abits 1 and dbits 2, so s = 56. Then q = floor(2^56 / 3) has 55 bits, and
  // lead = 55 - 1 - 56 = -2.
  const long s = 55 - e;
  mpz_class num = a, den = d;
  if (s >= 0)
    mpz_mul_2exp(num.get_mpz_t(), num.get_mpz_t(), mp_bitcnt_t(s));
  else
    mpz_mul_2exp(den.get_mpz_t(), den.get_mpz_t(), mp_bitcnt_t(-s));
  mpz_class q, r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  const long qbits = long(mpz_sizeinbase(q.get_mpz_t(), 2));
  const long lead = qbits - 1 - s;  // value lies in [2^lead, 2^(lead+1))
  // At 2^1024 or more, the magnitude exceeds every finite double.
  if (lead >= 1024) return sign * HUGE_VAL;
  long bits = 53;
  // Below 2^-1022 one bit is lost per binary order, so lead -1074 keeps 1 bit. Below zero bits,
  // the value is under half the smallest subnormal and rounds to a signed zero.
  if (lead < -1022) bits = lead + 1075;  // subnormal: fewer mantissa bits
  if (bits < 0) return sign * 0.0;
  const long drop = qbits - bits;
  mpz_class kept;
  mpz_fdiv_q_2exp(kept.get_mpz_t(), q.get_mpz_t(), mp_bitcnt_t(drop));
  // Round half to even on the dropped bits and the remainder.
  const bool half = mpz_tstbit(q.get_mpz_t(), mp_bitcnt_t(drop - 1));
  bool rest = sgn(r) != 0;
  if (!rest && drop >= 2) {
    // With no remainder, the quotient's own bits below the half bit form the sticky part;
    // mpz_scan1 finds its lowest set bit.
    rest = mpz_scan1(q.get_mpz_t(), 0) < mp_bitcnt_t(drop - 1);
  }
  // A carry may make kept equal to 2^53, which is still exact as a double.
  if (half && (rest || mpz_odd_p(kept.get_mpz_t()))) kept += 1;
  const double m = kept.get_d();  // at most 54 bits, exact
  // kept counts units of 2^(drop - s), because q is the value scaled by 2^s with its drop low bits
  // cut off.
  const double result = std::ldexp(m, int(drop - s));
  return sign * result;
}

double bigint_to_double(const mpz_class& n) { return rational_to_double(n, mpz_class(1)); }

}  // namespace qv
