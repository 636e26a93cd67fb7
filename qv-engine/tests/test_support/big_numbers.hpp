#pragma once
// Exact powers that the runtime's tests use to reach the big-integer paths.
#include <gmpxx.h>

namespace qv {

inline mpz_class pow_ui(unsigned long base, unsigned long e) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), base, e);
  return z;
}
inline mpz_class pow2(unsigned long e) { return pow_ui(2, e); }
inline mpz_class pow10(unsigned long e) { return pow_ui(10, e); }

}  // namespace qv
