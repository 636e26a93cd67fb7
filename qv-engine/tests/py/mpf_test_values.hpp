#pragma once
// Multiprecision floats for the layer's tests, written as MPFR reads them
// (decimal, or hexadecimal with a binary exponent: "0x1.0000000000000cp0"),
// and an exact check of a result against such a value.
#include <gtest/gtest.h>

#include <string>

#include "py/mpf_convert.hpp"
#include "py/mpf_value.hpp"

namespace qv::mpf_test {

inline MpfNum num(const char* text, mpfr_prec_t bits) {
  MpfNum r(bits);
  mpfr_set_str(r.get(), text, 0, MPFR_RNDN);
  return r;
}

inline PyValue M(const char* text, mpfr_prec_t bits = 64) { return py_mpf_new(num(text, bits)); }

inline std::string text_of(mpfr_srcptr x) {
  if (!mpfr_regular_p(x)) return mpfr_nan_p(x) ? "nan" : mpfr_inf_p(x) ? (mpfr_signbit(x) ? "-inf" : "inf")
                                                                       : (mpfr_signbit(x) ? "-0" : "0");
  char* s = nullptr;
  mpfr_asprintf(&s, "%Ra (%ld bits)", x, long(mpfr_get_prec(x)));
  std::string out = s;
  mpfr_free_str(s);
  return out;
}

// The same value (NaNs alike, zeros by sign) at the same precision.
inline ::testing::AssertionResult same_mpf(mpfr_srcptr got, mpfr_srcptr want) {
  const bool same_value = (mpfr_nan_p(got) && mpfr_nan_p(want)) ||
                          (mpfr_equal_p(got, want) && mpfr_signbit(got) == mpfr_signbit(want));
  if (same_value && mpfr_get_prec(got) == mpfr_get_prec(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << text_of(got) << ", want " << text_of(want);
}

inline ::testing::AssertionResult is_mpf(const PyResult& r, mpfr_srcptr want) {
  if (!r) return ::testing::AssertionFailure() << "an error: " << r.error().text;
  if (!r.value().is(Kind::Mpf)) return ::testing::AssertionFailure() << "kind " << int(r.value().kind());
  return same_mpf(mpf_of(r.value()), want);
}

}  // namespace qv::mpf_test
