#pragma once
// Conversions into and out of the multiprecision layer, and the rule that
// turns an operation's result into a runtime value.
#include <optional>
#include <string_view>

#include "py/mpf_value.hpp"

namespace qv {

// bool, int, big int, float, Fraction or multiprecision float at the
// conversion bits (a multiprecision float is copied at its own precision);
// nothing for every other kind.
std::optional<MpfNum> mpf_from_py(const PyValue& v);

// The nearest value with `bits` bits to a decimal integer text ("-" and
// digits), rounding half to even.
MpfNum mpf_from_decimal(std::string_view text, mpfr_prec_t bits);

// The nearest double, rounding half to even on the top mantissa word; a zero
// of either sign gives +0.0.
double mpf_to_float(mpfr_srcptr v);

// v rounded half to even to p significant bits; NaN, infinities, zero, p = 0
// and p at or above v's precision give an unchanged copy.
MpfNum mpf_round_bits(mpfr_srcptr v, mpfr_prec_t p);

// A float below 54 bits of working precision, else a multiprecision float
// rounded to the working precision.
PyValue mpf_result_value(mpfr_srcptr v);
// The same for a result the caller hands over, rounded in place.
PyValue mpf_result_value(MpfNum&& v);

}  // namespace qv
