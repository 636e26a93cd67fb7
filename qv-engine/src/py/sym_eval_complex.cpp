// The evaluator behind the evalf method: it tells a value that is not real
// from one that does not exist.
#include <climits>
#include <cmath>

#include "py/convert.hpp"
#include "py/sym_eval.hpp"

namespace qv {

namespace {

using F = ComplexEvalFailure;

ComplexEvalOutcome fail(F f) { return {0.0, f}; }
ComplexEvalOutcome val(double d) { return {d, std::nullopt}; }

// Clamps to the int range, so an exponent of 2**40 becomes INT_MAX and pow then overflows or
// underflows instead of failing.
int saturated_int(const mpz_class& n) {
  if (mpz_fits_sint_p(n.get_mpz_t())) return int(mpz_get_si(n.get_mpz_t()));
  return sgn(n) > 0 ? INT_MAX : INT_MIN;
}

ComplexEvalOutcome power(const Sym& e, const SymbolLookup& lookup) {
  const ComplexEvalOutcome b = sym_eval_complex(e.base(), lookup);
  if (!b.ok()) return b;
  const double t = b.value;
  const Sym& x = e.exponent();
  if (sym_is_integer(x)) {
    // An integer Rational has denominator 1, so its numerator is the exponent itself.
    const int n = saturated_int(x.rational().get_num());
    // Zero to a negative integer power, such as 0**-2, is a division by zero.
    if (t == 0.0 && n < 0) return fail(F::DivisionByZero);
    return val(std::pow(t, double(n)));
  }
  // An exponent of exactly 1/2 takes sqrt, so (-4)**(1/2) is NotReal rather than a NaN from pow.
  if (sym_is_rational_value(x, 1, 2)) {
    if (t < 0.0) return fail(F::NotReal);
    return val(std::sqrt(t));
  }
  const ComplexEvalOutcome u = sym_eval_complex(x, lookup);
  if (!u.ok()) return u;
  // Zero to any negative exponent is checked before the sign of the base.
  if (t == 0.0 && u.value < 0.0) return fail(F::DivisionByZero);
  // A negative base with a finite non-integer exponent has only complex values; an infinite
  // exponent falls through to pow.
  if (t < 0.0 && std::isfinite(u.value) && std::trunc(u.value) != u.value) return fail(F::NotReal);
  return val(std::pow(t, u.value));
}

ComplexEvalOutcome function(const Sym& e, const SymbolLookup& lookup) {
  const ComplexEvalOutcome a = sym_eval_complex(e.arg(), lookup);
  if (!a.ok()) return a;
  const double t = a.value;
  switch (e.func()) {
    case SymFunc::sin: return val(std::sin(t));
    case SymFunc::cos: return val(std::cos(t));
    case SymFunc::tan: return val(std::tan(t));
    case SymFunc::sec: return val(1.0 / std::cos(t));
    // Only an exactly zero sine fails, which in doubles happens at 0 but not at the double nearest
    // pi, whose sine is about 1.2e-16.
    case SymFunc::csc: return std::sin(t) == 0.0 ? fail(F::DivisionByZero) : val(1.0 / std::sin(t));
    case SymFunc::cot: return std::sin(t) == 0.0 ? fail(F::DivisionByZero) : val(std::cos(t) / std::sin(t));
    case SymFunc::asin: return std::fabs(t) > 1.0 ? fail(F::NotReal) : val(std::asin(t));
    case SymFunc::acos: return std::fabs(t) > 1.0 ? fail(F::NotReal) : val(std::acos(t));
    case SymFunc::atan: return val(std::atan(t));
    case SymFunc::sinh: return val(std::sinh(t));
    case SymFunc::cosh: return val(std::cosh(t));
    case SymFunc::tanh: return val(std::tanh(t));
    case SymFunc::exp: return val(std::exp(t));
    case SymFunc::log:
      if (t < 0.0) return fail(F::NotReal);
      // The logarithm of zero is negative infinity here, not a failure; no finiteness check
      // follows.
      if (t == 0.0) return val(-HUGE_VAL);
      return val(std::log(t));
    case SymFunc::Abs: return val(std::fabs(t));
  }
  // Reached only for a function value outside the cases above.
  return fail(F::NoValue);
}

// The first value, then each further one combined in order.
template <class Op>
ComplexEvalOutcome fold(const std::vector<Sym>& items, const SymbolLookup& lookup, Op op) {
  // Evaluation stops at the first item that fails and returns that failure unchanged.
  ComplexEvalOutcome acc = sym_eval_complex(items.front(), lookup);
  for (std::size_t i = 1; acc.ok() && i < items.size(); ++i) {
    const ComplexEvalOutcome v = sym_eval_complex(items[i], lookup);
    if (!v.ok()) return v;
    acc.value = op(acc.value, v.value);
  }
  return acc;
}

}  // namespace

ComplexEvalOutcome sym_eval_complex(const Sym& e, const SymbolLookup& lookup) {
  switch (e.kind()) {
    // The exact fraction is turned into its correctly rounded double.
    case SymKind::Rational: return val(rational_to_double(e.rational().get_num(), e.rational().get_den()));
    case SymKind::Pi: return val(3.141592653589793);
    case SymKind::E: return val(2.718281828459045);
    // The lookup decides each symbol; no_symbol_values makes every symbol NoValue.
    case SymKind::Symbol: {
      const auto v = lookup(e.name());
      return v ? val(*v) : fail(F::NoValue);
    }
    case SymKind::Zoo:
    case SymKind::Nan: return fail(F::NoValue);
    case SymKind::Add: return fold(e.terms(), lookup, [](double a, double b) { return a + b; });
    case SymKind::Mul: return fold(e.terms(), lookup, [](double a, double b) { return a * b; });
    case SymKind::Pow: return power(e, lookup);
    case SymKind::Function: return function(e, lookup);
  }
  return fail(F::NoValue);
}

}  // namespace qv
