#pragma once
// The per-thread state of the multiprecision layer: the working precision,
// the constants cache that decimal conversions and general powers borrow, and
// the exponent range the layer computes in.
#include <mpfr.h>

namespace qv {

// The thread's working precision in bits: 53 until something changes it, and
// nothing in the program does.
unsigned mpf_precision();

// Bits an operator computes at: the working precision (at least 53) plus 64.
inline mpfr_prec_t mpf_working_bits() { return mpfr_prec_t(mpf_precision() < 53 ? 53 : mpf_precision()) + 64; }
// Bits a conversion into the layer uses: the working precision, at least 64.
inline mpfr_prec_t mpf_conversion_bits() { return mpfr_prec_t(mpf_precision() < 64 ? 64 : mpf_precision()); }

// Exclusive use of the thread's constants cache (MPFR's cached pi, e, log 2
// and its integer pool) for one decimal conversion or power. The first borrow
// in a thread makes the cache; the thread's end releases it.
class MpfConstantsBorrow {
 public:
  MpfConstantsBorrow();
  ~MpfConstantsBorrow();
  MpfConstantsBorrow(const MpfConstantsBorrow&) = delete;
  MpfConstantsBorrow& operator=(const MpfConstantsBorrow&) = delete;
};

// Values carry a signed 32-bit exponent; MPFR's default range is narrower.
// Every layer operation computes inside this scope, which restores the
// thread's previous range on leaving.
class MpfExponentScope {
 public:
  MpfExponentScope();
  ~MpfExponentScope();
  MpfExponentScope(const MpfExponentScope&) = delete;
  MpfExponentScope& operator=(const MpfExponentScope&) = delete;

 private:
  mpfr_exp_t emin_, emax_;
};

// Tests only: the program keeps 53 bits, below which the layer gives plain
// floats; tests set another precision for the thread within this scope.
class ScopedMpfPrecisionForTests {
 public:
  explicit ScopedMpfPrecisionForTests(unsigned bits);
  ~ScopedMpfPrecisionForTests();
  ScopedMpfPrecisionForTests(const ScopedMpfPrecisionForTests&) = delete;
  ScopedMpfPrecisionForTests& operator=(const ScopedMpfPrecisionForTests&) = delete;

 private:
  unsigned saved_;
};

}  // namespace qv
