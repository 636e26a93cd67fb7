/*
 * Dense polynomial arithmetic over coefficient vectors kept in ascending degree. Every result is
 * built by exact, which trims zero coefficients from the top and leaves the irrational list empty.
 * Addition and multiplication check each coefficient against the bit bound. Multiplication and
 * power are refused before any work when their count of coefficient products would pass
 * kPolyMaxProducts. Power is repeated multiplication by p.
 */
#include "pysym/poly.hpp"

#include "pysym/sym_bounds.hpp"

namespace qv {

namespace {

PyStatus check_coefficients(const std::vector<mpq_class>& c) {
  for (const mpq_class& q : c) QV_CHECK(check_rational_size(q));
  return {};
}

// Trimming here keeps the Poly rule that the last coefficient is never zero, so, for example, x +
// (-x) comes out with no coefficients.
Poly exact(std::vector<mpq_class> coeffs, const std::string& generator) {
  poly_trim(coeffs);
  return Poly{std::move(coeffs), generator, std::nullopt};
}

// The coefficient products p**n forms, multiplying by p one factor at a time:
// (d + 1) * sum over i < n of (i*d + 1), for p of degree d.
double power_products(std::size_t length, std::uint64_t n) {
  // At step i the running power has i*d + 1 coefficients, each multiplied by p's d + 1. For length
  // 3 (d = 2) and n = 3 that is 3 * (1 + 3 + 5) = 27. For n = 0 it is 0.
  const double d = double(length) - 1.0, k = double(n);
  return (d + 1.0) * (d * k * (k - 1.0) / 2.0 + k);
}

}  // namespace

void poly_trim(std::vector<mpq_class>& coeffs) {
  while (!coeffs.empty() && sgn(coeffs.back()) == 0) coeffs.pop_back();
}

Result<Poly> poly_add(const Poly& a, const std::vector<mpq_class>& b) {
  std::vector<mpq_class> out(std::max(a.coeffs.size(), b.size()));
  for (std::size_t i = 0; i < a.coeffs.size(); ++i) out[i] = a.coeffs[i];
  for (std::size_t i = 0; i < b.size(); ++i) out[i] += b[i];
  QV_CHECK(check_coefficients(out));
  return exact(std::move(out), a.generator);
}

Result<Poly> poly_mul(const Poly& a, const std::vector<mpq_class>& b) {
  // An empty list is the zero polynomial, so the product is zero without any work.
  if (a.coeffs.empty() || b.empty()) return exact({}, a.generator);
  // The sizes are multiplied in double so that the product cannot overflow.
  if (double(a.coeffs.size()) * double(b.size()) > double(kPolyMaxProducts))
    return PyError::unsupported(kPolyBeyondProducts);
  std::vector<mpq_class> out(a.coeffs.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.coeffs.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a.coeffs[i] * b[j];
  QV_CHECK(check_coefficients(out));
  return exact(std::move(out), a.generator);
}

Poly poly_neg(const Poly& p) {
  std::vector<mpq_class> out(p.coeffs.size());
  for (std::size_t i = 0; i < p.coeffs.size(); ++i) out[i] = -p.coeffs[i];
  return exact(std::move(out), p.generator);
}

Result<Poly> poly_pow(const Poly& p, std::uint64_t n) {
  // This is checked once, up front. n = 0 skips the loop and gives 1, even when p is zero.
  if (power_products(p.coeffs.size(), n) > double(kPolyMaxProducts)) return PyError::unsupported(kPolyBeyondProducts);
  Poly r = exact({mpq_class(1)}, p.generator);
  for (std::uint64_t i = 0; i < n; ++i) {
    QV_TRY(Poly next, poly_mul(r, p.coeffs));
    r = std::move(next);
  }
  return r;
}

}  // namespace qv
