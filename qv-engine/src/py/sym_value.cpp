/*
 * Builds and converts the runtime's expression and polynomial values. py_sym_new and py_poly_new
 * wrap SymObj and PolyObj payloads through PyValue::adopt, and repr and truthiness read what they
 * hold. py_to_sym_exact turns numbers into exact Rationals; py_to_sym adds polynomials on top and
 * names the operand's type when it fails. sym_value_to_float evaluates through sym_evalf with no
 * symbols valued.
 */
#include "py/sym_value.hpp"

#include "py/convert.hpp"
#include "py/sym_eval.hpp"
#include "pysym/sym_print.hpp"

namespace qv {

namespace {

// Names in the error text of py_to_sym; a kind outside the switch gives "object".
const char* type_name(const PyValue& v) {
  switch (v.kind()) {
    case Kind::None: return "NoneType";
    case Kind::Bool: return "bool";
    case Kind::Int:
    case Kind::BigInt: return "int";
    case Kind::Float: return "float";
    case Kind::Complex: return "complex";
    case Kind::Fraction: return "Fraction";
    case Kind::Str: return "str";
    case Kind::List: return "list";
    case Kind::Tuple: return "tuple";
    case Kind::Dict: return "dict";
    case Kind::Set: return "set";
    case Kind::Function: return "function";
    case Kind::Pattern: return "re.Pattern";
    case Kind::Match: return "re.Match";
    case Kind::Sym: return "Expr";
    case Kind::Poly: return "Poly";
    case Kind::Mpf: return "mpf";
  }
  return "object";
}

}  // namespace

std::string SymObj::repr() const { return sym_print(expr); }
bool SymObj::truthy() const { return !sym_is_zero(expr); }

std::string PolyObj::repr() const {
  // poly_as_expr cannot refuse a polynomial whose coefficients were already
  // held to the size bound; the fallback keeps repr total all the same.
  auto e = poly_as_expr(poly);
  // A refusal prints "..." in place of the expression.
  const std::string text = e ? sym_print(e.value()) : "...";
  return "Poly(" + text + ", " + poly.generator + ", domain='QQ')";
}
bool PolyObj::truthy() const { return !poly.coeffs.empty(); }

PyValue py_sym_new(Sym e) {
  auto* obj = new SymObj;
  obj->expr = std::move(e);
  return PyValue::adopt(Kind::Sym, obj);
}

PyValue py_poly_new(Poly p) {
  auto* obj = new PolyObj;
  obj->poly = std::move(p);
  return PyValue::adopt(Kind::Poly, obj);
}

std::optional<Sym> py_to_sym_exact(const PyValue& v) {
  if (v.is(Kind::Sym)) return py_sym(v);
  if (v.is(Kind::Float)) {
    // A finite float becomes its exact ratio, so 0.5 is the Rational 1/2.
    auto q = py_as_integer_ratio(v.as_float());
    if (!q) return std::nullopt;  // NaN and infinities
    return sym_rat(std::move(q).value());
  }
  if (auto q = py_to_rational(v)) return sym_rat(std::move(*q));
  return std::nullopt;
}

Result<Sym> py_to_sym(const PyValue& v) {
  // Checked first, because a polynomial is not among the kinds py_to_sym_exact accepts.
  if (v.is(Kind::Poly)) return poly_as_expr(py_poly(v));
  if (auto e = py_to_sym_exact(v)) return std::move(*e);
  return PyError::type(std::string("cannot use ") + type_name(v) + " as an expression");
}

Result<double> sym_value_to_float(const PyValue& v) {
  const EvalOutcome r = sym_evalf(py_sym(v), no_symbol_values);
  // Undefined and NotReal alike give this one error.
  if (!r.ok()) return PyError::type("Cannot convert expression to float");
  return r.value;
}

const mpq_class* sym_value_rational(const PyValue& v) {
  const Sym& e = py_sym(v);
  // The pointer refers into the expression that v holds.
  return e.is(SymKind::Rational) ? &e.rational() : nullptr;
}

}  // namespace qv
