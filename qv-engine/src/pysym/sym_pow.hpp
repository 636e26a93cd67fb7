#pragma once
// Powers: exact powers of rationals (roots of perfect powers included), the
// rules for zero, one, zoo and nan, e to a power as exp, and the algebra of
// powers of powers, of products, of exp and of Abs.
#include <cstdint>
#include <optional>
#include <utility>

#include "pysym/sym_arith.hpp"

namespace qv {

SymResult sym_pow(const Sym& base, const Sym& exponent);

// The exact form of a^b for Rationals a and b, or nothing when none exists
// (a negative base to a fractional power, an exponent beyond 64 bits or with
// a denominator of 32 bits or more). An exact power whose numerator or
// denominator would pass the size bound is refused (Unsupported).
Result<std::optional<Sym>> sym_rational_pow(const mpq_class& a, const mpq_class& b);

// (c, m) with n = c^q * m, c taking every q-th power found by trial division
// below 100000 and a last exact q-th root of what remains. n > 0, q >= 2.
std::pair<mpz_class, mpz_class> split_perfect_power(const mpz_class& n, std::uint64_t q);

}  // namespace qv
