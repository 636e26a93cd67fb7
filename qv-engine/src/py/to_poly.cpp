/*
 * Converts a runtime value to a polynomial in g: a polynomial value passes through, anything else
 * goes through its exact symbolic form and its coefficients in g.
 */
#include "py/to_poly.hpp"

#include "py/sym_value.hpp"

namespace qv {

Result<std::optional<Poly>> to_poly(const PyValue& v, const std::string& g) {
  using Out = std::optional<Poly>;
  if (v.is(Kind::Poly)) return Out(py_poly(v));
  const auto e = py_to_sym_exact(v);
  if (!e) return Out();
  QV_TRY(std::optional<std::vector<Sym>> coeffs, sym_poly_coeffs(*e, g));
  if (!coeffs) return Out();
  std::vector<mpq_class> exact;
  exact.reserve(coeffs->size());
  for (const Sym& c : *coeffs) {
    // A single irrational or symbolic coefficient rejects the whole value.
    if (!c.is(SymKind::Rational)) return Out();
    exact.push_back(c.rational());
  }
  poly_trim(exact);
  return Out(Poly{std::move(exact), g, std::nullopt});
}

}  // namespace qv
