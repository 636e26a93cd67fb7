#pragma once
// + - * / unary minus and abs of runtime values.
#include <optional>
#include <utility>

#include "py/value.hpp"

namespace qv {

PyResult py_add(const PyValue& a, const PyValue& b);
PyResult py_sub(const PyValue& a, const PyValue& b);
PyResult py_mul(const PyValue& a, const PyValue& b);
PyResult py_truediv(const PyValue& a, const PyValue& b);
PyResult py_neg(const PyValue& a);
PyResult py_abs(const PyValue& a);

// |a + bi| as an accurate hypotenuse.
double complex_abs(double re, double im);
// Complex product and Smith's quotient, as the operators form them.
// complex_div gives nothing for a zero divisor.
std::pair<double, double> complex_mul(double a, double b, double c, double d);
std::optional<std::pair<double, double>> complex_div(double a, double b, double c, double d);

}  // namespace qv
