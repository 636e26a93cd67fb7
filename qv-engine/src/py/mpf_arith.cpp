#include "py/mpf_arith.hpp"

#include <string>
#include <utility>

#include "py/mpf_convert.hpp"
#include "py/mpf_precision.hpp"

namespace qv {

namespace {

// An operand as the layer reads it: a multiprecision float is used in place,
// any other value is converted.
class Operand {
 public:
  explicit Operand(const PyValue& v)
      : owned_(v.is(Kind::Mpf) ? std::nullopt : mpf_from_py(v)),
        ptr_(v.is(Kind::Mpf) ? mpf_of(v) : owned_ ? owned_->get() : nullptr) {}
  bool ok() const { return ptr_ != nullptr; }
  mpfr_srcptr get() const { return ptr_; }

 private:
  std::optional<MpfNum> owned_;
  mpfr_srcptr ptr_ = nullptr;
};

Result<MpfNum> compute(mpfr_srcptr x, mpfr_srcptr y, BinaryOperator op, mpfr_prec_t bits) {
  MpfNum r(bits);
  switch (op) {
    case BinaryOperator::Mul: mpfr_mul(r.get(), x, y, MPFR_RNDN); break;
    case BinaryOperator::Add: mpfr_add(r.get(), x, y, MPFR_RNDN); break;
    case BinaryOperator::Sub: mpfr_sub(r.get(), x, y, MPFR_RNDN); break;
    case BinaryOperator::Div:
      // Only a finite zero refuses; NaN and infinite divisors divide as MPFR does.
      if (mpfr_zero_p(y)) return PyError::zero_division();
      mpfr_div(r.get(), x, y, MPFR_RNDN);
      break;
    case BinaryOperator::Pow: return mpf_power(x, y, bits);
  }
  return r;
}

}  // namespace

std::optional<PyResult> mpf_binary_op(const PyValue& a, const PyValue& b, BinaryOperator op) {
  if (!a.is(Kind::Mpf) && !b.is(Kind::Mpf)) return std::nullopt;
  // Complex operands are left to the complex arithmetic of the operators.
  if (a.is(Kind::Complex) || b.is(Kind::Complex)) return std::nullopt;
  MpfExponentScope range;
  const Operand x(a), y(b);
  if (!x.ok() || !y.ok()) return PyResult(PyError::type("unsupported operand type(s) for " + std::string(operator_symbol(op))));
  Result<MpfNum> r = compute(x.get(), y.get(), op, mpf_working_bits());
  if (!r) return PyResult(std::move(r).error());
  return PyResult(mpf_result_value(std::move(r).value()));
}

std::optional<PyResult> mpf_unary_op(const PyValue& a, UnaryOperator op) {
  if (!a.is(Kind::Mpf)) return std::nullopt;
  MpfExponentScope range;
  mpfr_srcptr x = mpf_of(a);
  MpfNum r(mpfr_get_prec(x));
  if (op == UnaryOperator::Abs)
    mpfr_abs(r.get(), x, MPFR_RNDN);
  else
    mpfr_neg(r.get(), x, MPFR_RNDN);
  return PyResult(py_mpf_new(std::move(r)));
}

}  // namespace qv
