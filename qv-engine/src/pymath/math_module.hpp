#pragma once
// The math module of procedure bodies ("exp", "log", "lgamma", ...): one
// argument each, the usual domains, "math domain error" outside
// them, Overflow for results beyond the double range, integer results for
// floor, ceil and trunc, and logarithms of integers of any size.
#include <string_view>

#include "py/value.hpp"

namespace qv {

// Calls the function `name` (matched exactly) on `x`. An unknown name gives
// Unsupported "math.{name}"; an argument that is not a number gives the
// float conversion's own error.
PyResult py_math_call(std::string_view name, const PyValue& x);

// The functions bodies call, each bound to its own: py_math_call of the name
// with the same results and errors, without comparing the name with the
// rounding names and searching the table at every call.
PyResult py_math_sqrt(const PyValue& x);
PyResult py_math_exp(const PyValue& x);
PyResult py_math_expm1(const PyValue& x);
PyResult py_math_log(const PyValue& x);
PyResult py_math_log1p(const PyValue& x);
PyResult py_math_lgamma(const PyValue& x);
PyResult py_math_erf(const PyValue& x);
PyResult py_math_erfc(const PyValue& x);
PyResult py_math_isfinite(const PyValue& x);

// Value "math domain error".
PyError math_domain_error();

// Checks the result `r` of a function whose argument was finite or not: a NaN
// from a finite argument is a domain error, an infinity from one an Overflow.
Result<double> math_check_range(double r, bool arg_finite);

// "log10": log10_parts(x); "log": natural log; any other name: base-2 log.
double math_log_scaled(std::string_view name, double x);

// Gamma and log-gamma by the Lanczos approximation. A failure is either
// math_domain_error() or PyError::overflow().
Result<double> math_gamma(double x);
Result<double> math_lgamma(double x);

// The Lanczos rational sum num(x) / den(x), for x > 0.
double lanczos_sum(double x);

// sin(pi * x) for a finite x, exactly 0 or +-1 at whole and half-whole x.
double sin_pi(double x);

}  // namespace qv
