#pragma once
// The runtime's symbolic-expression and polynomial values: payloads that hold
// an expression or a polynomial of the symbolic library (pysym), and the
// conversions of runtime values into expressions.
#include <optional>

#include "py/value.hpp"
#include "pysym/poly.hpp"
#include "pysym/sym_expr.hpp"

namespace qv {

struct SymObj final : Object {
  Sym expr;
  std::string repr() const override;
  bool truthy() const override;  // false only for the Rational zero
};

struct PolyObj final : Object {
  Poly poly;
  std::string repr() const override;  // Poly(2*x**2 + 1, x, domain='QQ')
  bool truthy() const override;       // false only for the zero polynomial
};

PyValue py_sym_new(Sym e);
PyValue py_poly_new(Poly p);
inline const Sym& py_sym(const PyValue& v) { return v.payload<SymObj>().expr; }
inline const Poly& py_poly(const PyValue& v) { return v.payload<PolyObj>().poly; }

// bool, int and big int as integer Rationals, a finite float as its exact
// ratio, a Fraction as its rational, an expression as itself; nothing else.
std::optional<Sym> py_to_sym_exact(const PyValue& v);
// A polynomial as the sum of its terms, anything else through
// py_to_sym_exact; Type "cannot use {type} as an expression" when neither.
Result<Sym> py_to_sym(const PyValue& v);

// The float value of an expression value; Type "Cannot convert expression to
// float" when it has none (a free symbol, an undefined or non-real value).
Result<double> sym_value_to_float(const PyValue& v);
// The Rational an expression value holds, or null when it holds another kind.
const mpq_class* sym_value_rational(const PyValue& v);

}  // namespace qv
