#pragma once
// Truth test and conversions of a value to machine numbers and exact rationals.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "py/value.hpp"

namespace qv {

bool py_truthy(const PyValue& v);
// bool and int only; big int: Unsupported "an integer beyond 64 bits";
// everything else (floats too): Type "an integer is required".
Result<std::int64_t> py_to_i64(const PyValue& v);
Result<double> py_to_float(const PyValue& v);
// bool, int, big int and Fraction; nothing for every other kind.
std::optional<mpq_class> py_to_rational(const PyValue& v);
// The exact value of a double; NaN: Value error, infinity: Overflow.
Result<mpq_class> py_as_integer_ratio(double d);
// (real, imaginary) of a complex or of a real number; nothing otherwise.
std::optional<std::pair<double, double>> py_to_complex(const PyValue& v);

// Correctly rounded (ties to even) double of n/d, d > 0; an infinity when the
// magnitude is beyond the double range.
double rational_to_double(const mpz_class& n, const mpz_class& d);
double bigint_to_double(const mpz_class& n);  // may be infinite
mpz_class bigint_from_i64(std::int64_t i);

inline constexpr const char* kBeyond64Bits = "an integer beyond 64 bits";

}  // namespace qv
