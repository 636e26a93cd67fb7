#include "py/sym_layer.hpp"

#include "py/arith_steps.hpp"
#include "py/sym_value.hpp"
#include "py/to_poly.hpp"
#include "pysym/sym_bounds.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

static_assert(kSymMaxBits == kMaxExactBits, "symbolic exact numbers are held to the runtime's bound");

namespace {

PyResult wrap(Result<Sym> r) {
  if (!r) return std::move(r).error();
  return py_sym_new(std::move(r).value());
}

PyResult wrap(Result<Poly> r) {
  if (!r) return std::move(r).error();
  return py_poly_new(std::move(r).value());
}

// The operator on two expressions; the result stays an expression, even a
// Rational one (2*x/x is the expression 2).
PyResult combine(const Sym& a, const Sym& b, BinaryOperator op) {
  switch (op) {
    case BinaryOperator::Add: return wrap(sym_add({a, b}));
    case BinaryOperator::Sub: {
      QV_TRY(Sym minus_b, sym_neg(b));
      return wrap(sym_add({a, std::move(minus_b)}));
    }
    case BinaryOperator::Mul: return wrap(sym_mul({a, b}));
    case BinaryOperator::Div: return sym_is_zero(b) ? py_sym_new(sym_zoo()) : wrap(sym_div(a, b));
    case BinaryOperator::Pow: break;
  }
  return wrap(sym_pow(a, b));
}

PyResult expression_branch(const PyValue& a, const PyValue& b, BinaryOperator op) {
  const auto x = py_to_sym_exact(a);
  const auto y = py_to_sym_exact(b);
  if (!x || !y) return PyError::operand(operator_symbol(op));
  return combine(*x, *y, op);
}

// A power with a polynomial on the left and an integer exponent from 0 to 512.
std::optional<std::uint64_t> small_poly_exponent(const PyValue& b) {
  const auto e = py_to_sym_exact(b);
  if (!e || !sym_is_integer(*e) || sgn(e->rational()) < 0 || e->rational() > 512) return std::nullopt;
  return mpz_get_ui(e->rational().get_num_mpz_t());
}

// Two polynomials in different generators are combined as expressions: their
// coefficients by degree do not line up (x + 1 plus y is x + y + 1).
bool generators_differ(const PyValue& a, const PyValue& b) {
  return a.is(Kind::Poly) && b.is(Kind::Poly) && py_poly(a).generator != py_poly(b).generator;
}

PyResult polynomial_branch(const PyValue& a, const PyValue& b, BinaryOperator op) {
  const std::string& g = a.is(Kind::Poly) ? py_poly(a).generator : py_poly(b).generator;
  const bool ring_op = op == BinaryOperator::Add || op == BinaryOperator::Sub || op == BinaryOperator::Mul;
  if (ring_op && !generators_differ(a, b)) {
    QV_TRY(std::optional<Poly> p, to_poly(a, g));
    QV_TRY(std::optional<Poly> q, to_poly(b, g));
    if (p && q) {
      if (op == BinaryOperator::Add) return wrap(poly_add(*p, q->coeffs));
      if (op == BinaryOperator::Sub) return wrap(poly_add(*p, poly_neg(*q).coeffs));
      return wrap(poly_mul(*p, q->coeffs));
    }
  }
  if (op == BinaryOperator::Pow && a.is(Kind::Poly)) {
    if (const auto n = small_poly_exponent(b)) return wrap(poly_pow(py_poly(a), *n));
  }
  // Everything else is computed on expressions.
  QV_TRY(Sym x, py_to_sym(a));
  QV_TRY(Sym y, py_to_sym(b));
  return combine(x, y, op);
}

}  // namespace

std::optional<PyResult> sym_binary_op(const PyValue& a, const PyValue& b, BinaryOperator op) {
  if (a.is(Kind::Poly) || b.is(Kind::Poly)) return polynomial_branch(a, b, op);
  if (a.is(Kind::Sym) || b.is(Kind::Sym)) return expression_branch(a, b, op);
  return std::nullopt;
}

std::optional<PyResult> sym_negate(const PyValue& a) {
  if (a.is(Kind::Sym)) return wrap(sym_neg(py_sym(a)));
  if (a.is(Kind::Poly)) return py_poly_new(poly_neg(py_poly(a)));
  return std::nullopt;
}

}  // namespace qv
