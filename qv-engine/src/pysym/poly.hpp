#pragma once
// Poly: a univariate polynomial with exact rational coefficients in one named
// generator, and its arithmetic.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "pysym/sym_arith.hpp"

namespace qv {

struct Poly {
  // The coefficient of degree i at index i; the last one is never zero, so
  // the zero polynomial has none.
  std::vector<mpq_class> coeffs;
  std::string generator;
  // Only for a polynomial whose coefficients are not rational: those
  // coefficients as doubles by ascending degree. No operation here makes one.
  std::optional<std::vector<double>> irrational;
};

// Drops zero coefficients from the end.
void poly_trim(std::vector<mpq_class>& coeffs);

// The results carry a's generator and no irrational list. A product or power
// that would form more than kPolyMaxProducts coefficient products, or a
// coefficient past the size bound, is refused (Unsupported).
Result<Poly> poly_add(const Poly& a, const std::vector<mpq_class>& b);
Result<Poly> poly_mul(const Poly& a, const std::vector<mpq_class>& b);
Poly poly_neg(const Poly& p);
Result<Poly> poly_pow(const Poly& p, std::uint64_t n);

// The sum of the polynomial's non-zero terms.
SymResult poly_as_expr(const Poly& p);

// The coefficient expressions of e in the generator g by ascending degree, or
// nothing when e is not a polynomial in g.
Result<std::optional<std::vector<Sym>>> sym_poly_coeffs(const Sym& e, const std::string& g);

}  // namespace qv
