// + - * / unary minus and abs. Each binary operator counts a work step,
// offers the pair to the library layers, then tries its number steps in a
// fixed order: small integers, big integers, complex, Fraction, Fraction
// with float, and finally doubles.
#include "py/arith.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "py/arith_steps.hpp"
#include "py/convert.hpp"
#include "py/layers.hpp"
#include "py/plain_numbers.hpp"
#include "py/sequence_arith.hpp"
#include "py/work.hpp"

namespace qv {

namespace {

// The common opening: a failed step or a layer's result ends the operation.
std::optional<PyResult> open_binary(const PyValue& a, const PyValue& b, BinaryOperator op) {
  if (!work_tick_ok()) return PyResult(work_limit_error());
  if (layers_may_take(a, b)) return offer_binary_layers(a, b, op);
  return std::nullopt;
}

struct ComplexPair {
  double a, b, c, d;  // (a + bi) op (c + di)
};
// The complex step applies when either operand is complex and both convert.
std::optional<ComplexPair> complex_operands(const PyValue& x, const PyValue& y) {
  if (!either_is(x, y, Kind::Complex)) return std::nullopt;
  auto l = py_to_complex(x);
  if (!l) return std::nullopt;
  auto r = py_to_complex(y);
  if (!r) return std::nullopt;
  return ComplexPair{l->first, l->second, r->first, r->second};
}

// The Fraction step applies when either operand is a Fraction and both are rationals.
std::optional<std::pair<mpq_class, mpq_class>> fraction_operands(const PyValue& x, const PyValue& y) {
  if (!either_is(x, y, Kind::Fraction)) return std::nullopt;
  auto l = py_to_rational(x);
  if (!l) return std::nullopt;
  auto r = py_to_rational(y);
  if (!r) return std::nullopt;
  return std::pair{std::move(*l), std::move(*r)};
}

// A Fraction with a float is computed again as two floats (a second step).
bool is_mixed_pair(const PyValue& x, const PyValue& y) {
  return (x.is(Kind::Fraction) && y.is(Kind::Float)) || (x.is(Kind::Float) && y.is(Kind::Fraction));
}
template <class Op>
PyResult redo_as_floats(const PyValue& x, const PyValue& y, Op op) {
  return op(PyValue::flt(py_to_float(x).value()), PyValue::flt(py_to_float(y).value()));
}

// Bools, ints and floats. Once two small integers have had their exact step
// (division has none), none of the other steps applies to such a pair: it goes
// straight to the float step.
bool both_small_or_float(const PyValue& x, const PyValue& y) { return is_plain_number(x) && is_plain_number(y); }
double small_or_float(const PyValue& v) { return plain_double(v); }

enum class IntOp { Add, Sub, Mul };

// The exact result of an overflowing small-integer step. Kept out of line so
// that the machine-integer path stays free of big-integer set-up.
[[gnu::cold, gnu::noinline]] PyValue small_int_overflow(IntOp op, std::int64_t i, std::int64_t j) {
  const mpz_class x = bigint_from_i64(i), y = bigint_from_i64(j);
  switch (op) {
    case IntOp::Add: return py_int_from_bigint(x + y);
    case IntOp::Sub: return py_int_from_bigint(x - y);
    case IntOp::Mul: break;
  }
  return py_int_from_bigint(x * y);
}

PyValue small_int_op(IntOp op, const PyValue& x, const PyValue& y) {
  const std::int64_t i = x.small_int(), j = y.small_int();
  std::int64_t r;
  bool overflow;
  switch (op) {
    case IntOp::Add: overflow = __builtin_add_overflow(i, j, &r); break;
    case IntOp::Sub: overflow = __builtin_sub_overflow(i, j, &r); break;
    default: overflow = __builtin_mul_overflow(i, j, &r); break;
  }
  return overflow ? small_int_overflow(op, i, j) : PyValue::integer(r);
}

PyResult float_step(const PyValue& x, const PyValue& y, double (*op)(double, double)) {
  QV_TRY(auto xy, float_operands(x, y));
  return PyValue::flt(op(xy.first, xy.second));
}

PyResult bigint_product(const PyValue& x, const PyValue& y) {
  mpz_class sx, sy;
  const mpz_class& l = integer_mpz(x, sx);
  const mpz_class& r = integer_mpz(y, sy);
  if (sgn(l) == 0 || sgn(r) == 0) return PyValue::integer(0);
  // A product of m- and n-bit factors has m + n - 1 or m + n bits: refuse
  // before multiplying when even the smaller size is beyond the bound.
  const std::uint64_t bits = mpz_sizeinbase(l.get_mpz_t(), 2) + mpz_sizeinbase(r.get_mpz_t(), 2);
  if (bits - 1 > kMaxExactBits) return PyError::unsupported(kBeyond64Bits);
  mpz_class p = l * r;
  if (mpz_sizeinbase(p.get_mpz_t(), 2) > kMaxExactBits) return PyError::unsupported(kBeyond64Bits);
  return py_int_from_bigint(p);
}

PyResult bigint_quotient(const PyValue& x, const PyValue& y) {
  mpz_class sx, sy;
  const mpz_class& n = integer_mpz(x, sx);
  const mpz_class& d = integer_mpz(y, sy);
  if (sgn(d) == 0) return PyError::zero_division();
  // The correctly rounded quotient needs no reduction, only a positive denominator.
  const double q = sgn(d) > 0 ? rational_to_double(n, d) : rational_to_double(-n, -d);
  if (std::isinf(q)) return PyError::overflow();
  return PyValue::flt(q);
}

double add_d(double x, double y) { return x + y; }
double sub_d(double x, double y) { return x - y; }
double mul_d(double x, double y) { return x * y; }

PyValue make_complex(std::pair<double, double> z) { return PyValue::complex(z.first, z.second); }

}  // namespace

PyResult py_add(const PyValue& a, const PyValue& b) {
  if (auto r = open_binary(a, b, BinaryOperator::Add)) return std::move(*r);
  if (is_small_int(a) && is_small_int(b))
    return small_int_op(IntOp::Add, a, b);
  if (both_small_or_float(a, b)) return PyValue::flt(small_or_float(a) + small_or_float(b));
  if (is_bigint_pair(a, b)) {
    mpz_class sa, sb;
    return py_int_from_bigint(integer_mpz(a, sa) + integer_mpz(b, sb));
  }
  if (auto z = complex_operands(a, b)) return PyValue::complex(z->a + z->c, z->b + z->d);
  if (auto q = fraction_operands(a, b)) return bounded_fraction(q->first + q->second);
  if (is_mixed_pair(a, b)) return redo_as_floats(a, b, py_add);
  if (is_real(a) && is_real(b)) return float_step(a, b, add_d);
  if (auto r = sequence_concat(a, b)) return std::move(*r);
  return PyError::operand("+");
}

PyResult py_sub(const PyValue& a, const PyValue& b) {
  if (auto r = open_binary(a, b, BinaryOperator::Sub)) return std::move(*r);
  if (is_small_int(a) && is_small_int(b))
    return small_int_op(IntOp::Sub, a, b);
  if (both_small_or_float(a, b)) return PyValue::flt(small_or_float(a) - small_or_float(b));
  if (auto r = collection_difference(a, b)) return std::move(*r);
  if (is_bigint_pair(a, b)) {
    mpz_class sa, sb;
    return py_int_from_bigint(integer_mpz(a, sa) - integer_mpz(b, sb));
  }
  if (auto z = complex_operands(a, b)) return PyValue::complex(z->a - z->c, z->b - z->d);
  if (auto q = fraction_operands(a, b)) return bounded_fraction(q->first - q->second);
  if (is_mixed_pair(a, b)) return redo_as_floats(a, b, py_sub);
  if (!is_real(a) || !is_real(b)) return PyError::operand("-");
  return float_step(a, b, sub_d);
}

PyResult py_mul(const PyValue& a, const PyValue& b) {
  if (auto r = open_binary(a, b, BinaryOperator::Mul)) return std::move(*r);
  if (is_small_int(a) && is_small_int(b))
    return small_int_op(IntOp::Mul, a, b);
  if (both_small_or_float(a, b)) return PyValue::flt(small_or_float(a) * small_or_float(b));
  if (is_bigint_pair(a, b)) return bigint_product(a, b);
  if (auto z = complex_operands(a, b)) return make_complex(complex_mul(z->a, z->b, z->c, z->d));
  if (auto q = fraction_operands(a, b)) return bounded_fraction(q->first * q->second);
  if (is_mixed_pair(a, b)) return redo_as_floats(a, b, py_mul);
  if (auto r = sequence_repeat(a, b)) return std::move(*r);
  if (!is_real(a) || !is_real(b)) return PyError::operand("*");
  return float_step(a, b, mul_d);
}

PyResult py_truediv(const PyValue& a, const PyValue& b) {
  if (auto r = open_binary(a, b, BinaryOperator::Div)) return std::move(*r);
  if (both_small_or_float(a, b)) {  // two small integers too: 7 / 2 is 3.5
    const double d = small_or_float(b);
    if (d == 0.0) return PyError::zero_division();
    return PyValue::flt(small_or_float(a) / d);
  }
  if (auto z = complex_operands(a, b)) {
    auto q = complex_div(z->a, z->b, z->c, z->d);
    if (!q) return PyError::zero_division();
    return make_complex(*q);
  }
  if (auto q = fraction_operands(a, b)) {
    if (sgn(q->second) == 0) return PyError::zero_division();
    return bounded_fraction(q->first / q->second);
  }
  if (is_mixed_pair(a, b)) return redo_as_floats(a, b, py_truediv);
  if (is_bigint_pair(a, b)) return bigint_quotient(a, b);
  if (!is_real(a) || !is_real(b)) return PyError::operand("/");
  // Divisor first: its error, then a zero divisor, come before the dividend's error.
  QV_TRY(double d, py_to_float(b));
  if (d == 0.0) return PyError::zero_division();
  QV_TRY(double n, py_to_float(a));
  return PyValue::flt(n / d);
}

PyResult py_neg(const PyValue& a) {
  switch (a.kind()) {
    case Kind::Bool: return PyValue::integer(a.as_bool() ? -1 : 0);
    case Kind::Int:
      if (a.as_int() == INT64_MIN) return py_int_from_bigint(-bigint_from_i64(INT64_MIN));
      return PyValue::integer(-a.as_int());
    case Kind::BigInt: return py_int_from_bigint(-a.bigint());
    case Kind::Float: return PyValue::flt(-a.as_float());
    case Kind::Complex: return PyValue::complex(-a.re(), -a.im());
    case Kind::Fraction: return py_fraction_new(-a.fraction());
    case Kind::Sym:
    case Kind::Poly:
    case Kind::Mpf:
      if (auto r = offer_unary_layers(a, UnaryOperator::Neg)) return std::move(*r);
      break;
    default: break;
  }
  return PyError::operand("unary -");
}

PyResult py_abs(const PyValue& a) {
  switch (a.kind()) {
    case Kind::Bool: return PyValue::integer(a.as_bool() ? 1 : 0);
    case Kind::Int:
      if (a.as_int() == INT64_MIN) return py_int_from_bigint(-bigint_from_i64(INT64_MIN));
      return PyValue::integer(a.as_int() < 0 ? -a.as_int() : a.as_int());
    case Kind::BigInt: return py_int_from_bigint(abs(a.bigint()));
    case Kind::Float: return PyValue::flt(std::fabs(a.as_float()));
    case Kind::Fraction: return py_fraction_new(abs(a.fraction()));
    case Kind::Complex: {
      const double m = complex_abs(a.re(), a.im());
      if (std::isinf(m) && std::isfinite(a.re()) && std::isfinite(a.im())) return PyError::overflow();
      return PyValue::flt(m);
    }
    case Kind::Mpf:
      if (auto r = offer_unary_layers(a, UnaryOperator::Abs)) return std::move(*r);
      break;
    default: break;
  }
  return PyError::operand("abs");
}

}  // namespace qv
