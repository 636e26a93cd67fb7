// The methods of expression and polynomial values.
#include <limits>

#include "py/method_families.hpp"
#include "py/methods.hpp"
#include "py/sym_eval.hpp"
#include "py/sym_value.hpp"
#include "pysym/sym_expand.hpp"

namespace qv {

namespace {

// The value with no symbol valued: a float; a complex NaN when the value is
// not real; a float NaN when it does not exist.
PyValue evalf(const Sym& e) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // No symbol is valued, so any free symbol makes the evaluation fail with NoValue.
  const ComplexEvalOutcome r = sym_eval_complex(e, no_symbol_values);
  if (r.ok()) return PyValue::flt(r.value);
  // A NaN in both parts marks a value that exists only off the real line, apart from one that does
  // not exist.
  if (*r.failure == ComplexEvalFailure::NotReal) return PyValue::complex(nan, nan);
  return PyValue::flt(nan);
}

PyValue degree(const Poly& p) {
  // With irrational coefficients their list decides the degree, taken before any exact
  // coefficients.
  if (p.irrational) return PyValue::integer(std::int64_t(p.irrational->size()) - 1);
  // The zero polynomial has no coefficients, and its degree is negative infinity as a float.
  if (p.coeffs.empty()) return PyValue::flt(-std::numeric_limits<double>::infinity());
  return PyValue::integer(std::int64_t(p.coeffs.size()) - 1);
}

Poly monic(const Poly& p) {
  if (p.coeffs.empty()) return Poly{{}, p.generator, std::nullopt};
  // The last coefficient is divided into each one, so [4, 0, 2] becomes [2, 0, 1].
  const mpq_class lead = p.coeffs.back();
  std::vector<mpq_class> out;
  out.reserve(p.coeffs.size());
  for (const mpq_class& c : p.coeffs) out.push_back(c / lead);
  return Poly{std::move(out), p.generator, std::nullopt};
}

}  // namespace

// Arguments are ignored; evalf values no symbols.
PyResult sym_call_method(const PyValue& expr, std::string_view name, const PyVec&) {
  if (name == "evalf") return evalf(py_sym(expr));
  if (name == "expand") {
    QV_TRY(Sym e, sym_expand(py_sym(expr)));
    return py_sym_new(std::move(e));
  }
  return unknown_method("expression method .", name);
}

PyResult poly_call_method(const PyValue& poly, std::string_view name, const PyVec&) {
  const Poly& p = py_poly(poly);
  if (name == "degree") return degree(p);
  // Only degree is answered for irrational coefficients; every other method is refused before
  // monic is reached.
  if (p.irrational) {
    std::string text = "method .";
    text += name;
    text += " of a polynomial with irrational coefficients";
    return PyError::unsupported(std::move(text));
  }
  if (name == "monic") return py_poly_new(monic(p));
  return unknown_method("polynomial method .", name);
}

}  // namespace qv
