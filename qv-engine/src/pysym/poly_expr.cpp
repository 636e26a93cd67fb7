// Between polynomials and expressions: a polynomial as the sum of its terms,
// and the coefficients of an expression in a generator.
#include "pysym/poly.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

namespace {

using Coeffs = std::vector<Sym>;
using OptCoeffs = std::optional<Coeffs>;

// The shorter list is padded with zeros. Neither result is trimmed, so a top entry may be a zero
// expression.
Result<Coeffs> list_sum(const Coeffs& a, const Coeffs& b) {
  Coeffs out(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const Sym x = i < a.size() ? a[i] : sym_int(0);
    const Sym y = i < b.size() ? b[i] : sym_int(0);
    QV_TRY(Sym s, sym_add({x, y}));
    out[i] = std::move(s);
  }
  return out;
}

// Both lists are never empty, because every case of sym_poly_coeffs returns at least one entry, so
// the size here is at least 1.
Result<Coeffs> list_product(const Coeffs& a, const Coeffs& b) {
  Coeffs out(a.size() + b.size() - 1, sym_int(0));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) {
      QV_TRY(Sym p, sym_mul({a[i], b[j]}));
      QV_TRY(Sym s, sym_add({out[i + j], std::move(p)}));
      out[i + j] = std::move(s);
    }
  return out;
}

}  // namespace

// Zero coefficients inside the list are skipped. The zero polynomial gives an empty sum, which
// sym_add turns into 0.
SymResult poly_as_expr(const Poly& p) {
  std::vector<Sym> terms;
  const Sym x = sym_symbol(p.generator);
  for (std::size_t i = 0; i < p.coeffs.size(); ++i) {
    if (sgn(p.coeffs[i]) == 0) continue;
    QV_TRY(Sym power, sym_pow(x, sym_int(long(i))));
    QV_TRY(Sym term, sym_mul({sym_rat(p.coeffs[i]), std::move(power)}));
    terms.push_back(std::move(term));
  }
  return sym_add(std::move(terms));
}

Result<OptCoeffs> sym_poly_coeffs(const Sym& e, const std::string& g) {
  // An expression without g counts as a constant: a list with only degree 0.
  if (!sym_has_symbol(e, g)) return OptCoeffs(Coeffs{e});
  switch (e.kind()) {
    // It contains g, so it is g itself: 0 + 1*g.
    case SymKind::Symbol: return OptCoeffs(Coeffs{sym_int(0), sym_int(1)});
    case SymKind::Add: {
      Coeffs acc{sym_int(0)};
      for (const Sym& t : e.terms()) {
        QV_TRY(OptCoeffs c, sym_poly_coeffs(t, g));
        if (!c) return OptCoeffs();
        QV_TRY(Coeffs s, list_sum(acc, *c));
        acc = std::move(s);
      }
      return OptCoeffs(std::move(acc));
    }
    case SymKind::Mul: {
      Coeffs acc{sym_int(1)};
      for (const Sym& f : e.terms()) {
        QV_TRY(OptCoeffs c, sym_poly_coeffs(f, g));
        if (!c) return OptCoeffs();
        QV_TRY(Coeffs p, list_product(acc, *c));
        acc = std::move(p);
      }
      return OptCoeffs(std::move(acc));
    }
    case SymKind::Pow: {
      const Sym& n = e.exponent();
      // Only a literal integer exponent from 0 to 512 is expanded; any other power of g is not a
      // polynomial. Example: (x+1)**2 has base [1, 1], and acc goes [1] → [1, 1] → [1, 2, 1].
      if (!sym_is_integer(n) || sgn(n.rational()) < 0 || n.rational() > 512) return OptCoeffs();
      QV_TRY(OptCoeffs base, sym_poly_coeffs(e.base(), g));
      if (!base) return OptCoeffs();
      Coeffs acc{sym_int(1)};
      // The 512 bound above keeps the exponent within long.
      for (long i = mpz_get_si(n.rational().get_num_mpz_t()); i > 0; --i) {
        QV_TRY(Coeffs p, list_product(acc, *base));
        acc = std::move(p);
      }
      return OptCoeffs(std::move(acc));
    }
    // Any other kind that contains g is not treated as a polynomial.
    default: return OptCoeffs();
  }
}

}  // namespace qv
