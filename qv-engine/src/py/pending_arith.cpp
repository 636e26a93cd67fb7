// Placeholder definitions until the arithmetic operators land; removed then.
#include "py/arith.hpp"
#include "py/power.hpp"

namespace qv {
namespace { PyError pending() { return PyError::other("pending"); } }
// Each operator here returns the Other error "pending" for any operands.
PyResult py_add(const PyValue&, const PyValue&) { return pending(); }
PyResult py_sub(const PyValue&, const PyValue&) { return pending(); }
PyResult py_mul(const PyValue&, const PyValue&) { return pending(); }
PyResult py_truediv(const PyValue&, const PyValue&) { return pending(); }
PyResult py_neg(const PyValue&) { return pending(); }
PyResult py_abs(const PyValue&) { return pending(); }
// The numeric helpers return zeros instead of errors; complex_div's nullopt is read by
// complex_pow_integer in power.cpp as a zero divisor, so every negative integer complex power
// gives ZeroDivisionError.
double complex_abs(double, double) { return 0.0; }
std::pair<double, double> complex_mul(double, double, double, double) { return {0.0, 0.0}; }
std::optional<std::pair<double, double>> complex_div(double, double, double, double) { return std::nullopt; }
PyResult py_pow(const PyValue&, const PyValue&) { return pending(); }
PyResult py_float_pow(double, double) { return pending(); }
PyResult py_complex_pow(double, double, double, double) { return pending(); }
PyResult bigint_pow_checked(const mpz_class&, std::uint64_t) { return pending(); }
PyResult fraction_pow(const mpq_class&, std::int64_t) { return pending(); }
}  // namespace qv
