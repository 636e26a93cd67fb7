#pragma once
// ** of runtime values and the routines behind it.
#include <gmpxx.h>

#include <cstdint>

#include "py/value.hpp"

namespace qv {

PyResult py_pow(const PyValue& base, const PyValue& exponent);
PyResult py_float_pow(double x, double y);
PyResult py_complex_pow(double a, double b, double c, double d);
PyResult bigint_pow_checked(const mpz_class& base, std::uint64_t n);
PyResult fraction_pow(const mpq_class& q, std::int64_t n);

}  // namespace qv
