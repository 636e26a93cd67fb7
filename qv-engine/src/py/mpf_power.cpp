// x ** y in the multiprecision layer. A whole exponent of moderate size goes
// through the integer power, so a negative base with such an exponent keeps
// its real result; every other exponent needs a base that is not negative,
// as the real general power has no value there.
#include <cmath>

#include "py/mpf_arith.hpp"
#include "py/mpf_precision.hpp"

namespace qv {

namespace {

const char* const kNegativeBase = "a complex power (mpc) of a negative mpf";

bool small_whole(mpfr_srcptr y) {
  return mpfr_integer_p(y) && std::fabs(mpfr_get_d(y, MPFR_RNDN)) < 1e9;
}

Result<MpfNum> integer_power(mpfr_srcptr x, long n, mpfr_prec_t bits) {
  if (mpfr_zero_p(x) && n < 0) return PyError::zero_division();
  MpfConstantsBorrow constants;
  MpfNum r(bits);
  if (n >= 0) {
    mpfr_pow_ui(r.get(), x, static_cast<unsigned long>(n), MPFR_RNDN);
    return r;
  }
  MpfNum t(bits);
  mpfr_pow_ui(t.get(), x, static_cast<unsigned long>(-n), MPFR_RNDN);
  mpfr_ui_div(r.get(), 1, t.get(), MPFR_RNDN);
  return r;
}

// x ** y at a base of +0: 0 for a positive, infinite or NaN exponent.
Result<MpfNum> power_of_zero(mpfr_srcptr y, mpfr_prec_t bits) {
  const bool negative = !mpfr_nan_p(y) && mpfr_sgn(y) < 0;
  if (negative) return PyError::zero_division();
  MpfNum r(bits);
  mpfr_set_zero(r.get(), 1);
  return r;
}

}  // namespace

Result<MpfNum> mpf_power(mpfr_srcptr x, mpfr_srcptr y, mpfr_prec_t bits) {
  MpfExponentScope range;
  if (small_whole(y)) return integer_power(x, mpfr_get_si(y, MPFR_RNDN), bits);
  if (mpfr_zero_p(x) && !mpfr_signbit(x)) return power_of_zero(y, bits);
  if (!mpfr_nan_p(x) && mpfr_signbit(x)) return PyError::unsupported(kNegativeBase);
  MpfConstantsBorrow constants;
  MpfNum r(bits);
  mpfr_pow(r.get(), x, y, MPFR_RNDN);
  return r;
}

}  // namespace qv
