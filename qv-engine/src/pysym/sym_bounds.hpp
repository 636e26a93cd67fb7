#pragma once
// Size bounds of exact symbolic results. Exact powers and expansions grow
// without limit in their inputs; a request must not be able to make one that
// exhausts memory or time, so each is refused (Unsupported) past these bounds.
#include <gmpxx.h>

#include <cstdint>

#include "base/result.hpp"

namespace qv {

// The bits an exact integer (a numerator or a denominator) may hold: the
// runtime's own bound on its exact integers.
inline constexpr std::uint64_t kSymMaxBits = 4194304;
inline constexpr const char* kSymBeyondBits = "an integer beyond 64 bits";

// The most terms that one step of an expansion may form (the products of the
// terms of two factors, before like terms merge).
inline constexpr std::uint64_t kSymMaxExpandTerms = 10000;
inline constexpr const char* kSymBeyondExpandTerms = "an expansion beyond 10000 terms";

// The most coefficient products one polynomial product or power may form.
inline constexpr std::uint64_t kPolyMaxProducts = 4000000;
inline constexpr const char* kPolyBeyondProducts = "a polynomial product beyond 4000000 coefficient products";

inline bool rational_too_large(const mpq_class& q) {
  return mpz_sizeinbase(q.get_num_mpz_t(), 2) > kSymMaxBits || mpz_sizeinbase(q.get_den_mpz_t(), 2) > kSymMaxBits;
}

inline PyStatus check_rational_size(const mpq_class& q) {
  if (rational_too_large(q)) return PyError::unsupported(kSymBeyondBits);
  return {};
}

}  // namespace qv
