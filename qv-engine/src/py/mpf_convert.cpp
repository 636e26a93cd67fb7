#include "py/mpf_convert.hpp"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "py/mpf_precision.hpp"

namespace qv {

static_assert(GMP_NUMB_BITS == 64, "the rounding to a double reads 64-bit mantissa words");

namespace {

MpfNum copy_of(mpfr_srcptr v) {
  MpfNum r(mpfr_get_prec(v));
  mpfr_set(r.get(), v, MPFR_RNDN);  // same precision: exact
  return r;
}

MpfNum from_integer(std::int64_t i, mpfr_prec_t bits) {
  MpfNum r(bits);
  mpfr_set_si(r.get(), long(i), MPFR_RNDN);  // at least 64 bits: exact
  return r;
}

MpfNum from_double(double d, mpfr_prec_t bits) {
  MpfNum r(bits);
  mpfr_set_d(r.get(), d, MPFR_RNDN);  // at least 64 bits: exact
  return r;
}

// Numerator and denominator each rounded to `bits`, then their quotient.
MpfNum from_fraction(const mpq_class& q, mpfr_prec_t bits) {
  MpfNum n = mpf_from_decimal(q.get_num().get_str(), bits);
  MpfNum d = mpf_from_decimal(q.get_den().get_str(), bits);
  MpfNum r(bits);
  mpfr_div(r.get(), n.get(), d.get(), MPFR_RNDN);
  return r;
}

}  // namespace

std::optional<MpfNum> mpf_from_py(const PyValue& v) {
  MpfExponentScope range;
  const mpfr_prec_t bits = mpf_conversion_bits();
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int: return from_integer(v.small_int(), bits);
    case Kind::BigInt: return mpf_from_decimal(v.bigint().get_str(), bits);
    case Kind::Float: return from_double(v.as_float(), bits);
    case Kind::Fraction: return from_fraction(v.fraction(), bits);
    case Kind::Mpf: return copy_of(mpf_of(v));
    default: return std::nullopt;
  }
}

MpfNum mpf_from_decimal(std::string_view text, mpfr_prec_t bits) {
  MpfExponentScope range;
  MpfConstantsBorrow constants;
  MpfNum r(bits);
  mpfr_set_str(r.get(), std::string(text).c_str(), 10, MPFR_RNDN);
  return r;
}

double mpf_to_float(mpfr_srcptr v) {
  if (mpfr_nan_p(v)) return std::nan("");
  if (mpfr_inf_p(v)) return mpfr_signbit(v) ? -HUGE_VAL : HUGE_VAL;
  if (mpfr_zero_p(v)) return 0.0;
  const auto* words = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(v));
  const std::size_t count = std::size_t((mpfr_get_prec(v) + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS);
  const std::uint64_t top = words[count - 1];
  const bool sticky = std::any_of(words, words + count - 1, [](mp_limb_t w) { return w != 0; });
  std::uint64_t n = top >> 11;
  const std::uint64_t below = top & 0x7ff;
  if (below > 1024 || (below == 1024 && (sticky || (n & 1)))) ++n;
  // The value is 0.m * 2^e, so n holds it scaled by 2^(53 - e). Exponents
  // this far out overflow or vanish in scalbn alike, so clamping changes nothing.
  const long scale = std::clamp<long>(long(mpfr_get_exp(v)) - 53, -100000, 100000);
  const double magnitude = std::scalbn(double(n), int(scale));
  return mpfr_signbit(v) ? -magnitude : magnitude;
}

MpfNum mpf_round_bits(mpfr_srcptr v, mpfr_prec_t p) {
  MpfExponentScope range;
  if (!mpfr_regular_p(v) || p == 0 || p >= mpfr_get_prec(v)) return copy_of(v);
  // Rounding to nearest at p bits: ties to even, a carry out of the top
  // raises the exponent, and a carry past the largest exponent overflows.
  MpfNum r(p);
  mpfr_set(r.get(), v, MPFR_RNDN);
  return r;
}

PyValue mpf_result_value(mpfr_srcptr v) {
  const unsigned precision = mpf_precision();
  if (precision < 54) return PyValue::flt(mpf_to_float(v));
  return py_mpf_new(mpf_round_bits(v, mpfr_prec_t(precision)));
}

PyValue mpf_result_value(MpfNum&& v) {
  const unsigned precision = mpf_precision();
  if (precision < 54) return PyValue::flt(mpf_to_float(v.get()));
  // As mpf_round_bits, without a copy: NaN, infinities and zeros keep their
  // precision, and so does a value already as short as the working precision.
  const auto p = mpfr_prec_t(precision);
  if (mpfr_regular_p(v.get()) && p < mpfr_get_prec(v.get())) {
    MpfExponentScope range;
    mpfr_prec_round(v.get(), p, MPFR_RNDN);
  }
  return py_mpf_new(std::move(v));
}

}  // namespace qv
