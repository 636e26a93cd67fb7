// The real value of an expression, as the float conversion asks for it.
#include <cmath>

#include "py/convert.hpp"
#include "py/sym_eval.hpp"

namespace qv {

namespace {

using F = EvalFailure;

EvalOutcome fail(F f) { return {0.0, f}; }
EvalOutcome val(double d) { return {d, std::nullopt}; }

EvalOutcome power(const Sym& e, const SymbolLookup& lookup) {
  const EvalOutcome b = sym_evalf(e.base(), lookup);
  if (!b.ok()) return b;
  const double x = b.value;
  const Sym& n = e.exponent();
  if (sym_is_integer(n)) {
    // An exponent outside the int range is Undefined here, where the complex evaluator saturates
    // it.
    if (!mpz_fits_sint_p(n.rational().get_num_mpz_t())) return fail(F::Undefined);
    const long k = mpz_get_si(n.rational().get_num_mpz_t());
    // Zero to a negative integer power, such as 0**-1, has no value.
    if (x == 0.0 && k < 0) return fail(F::Undefined);
    return val(std::pow(x, double(k)));
  }
  if (sym_is_rational_value(n, 1, 2)) {
    if (x < 0.0) return fail(F::NotReal);
    return val(std::sqrt(x));
  }
  const EvalOutcome u = sym_evalf(n, lookup);
  if (!u.ok()) return u;
  const double y = u.value;
  // Unlike the complex evaluator, the sign of the base is checked before a zero base, so
  // (-8)**(-0.5) is NotReal.
  if (x < 0.0 && !(std::trunc(y) == y)) return fail(F::NotReal);
  if (x == 0.0 && y < 0.0) return fail(F::Undefined);
  return val(std::pow(x, y));
}

EvalOutcome function(const Sym& e, const SymbolLookup& lookup) {
  const EvalOutcome a = sym_evalf(e.arg(), lookup);
  if (!a.ok()) return a;
  const double x = a.value;
  switch (e.func()) {
    case SymFunc::sin: return val(std::sin(x));
    case SymFunc::cos: return val(std::cos(x));
    case SymFunc::tan: return val(std::tan(x));
    case SymFunc::sec: return val(1.0 / std::cos(x));
    // No zero check here: 1/sin(0) gives infinity, and sym_evalf turns that into Undefined.
    case SymFunc::csc: return val(1.0 / std::sin(x));
    case SymFunc::cot: return val(std::cos(x) / std::sin(x));
    case SymFunc::asin: return std::fabs(x) > 1.0 ? fail(F::NotReal) : val(std::asin(x));
    case SymFunc::acos: return std::fabs(x) > 1.0 ? fail(F::NotReal) : val(std::acos(x));
    case SymFunc::atan: return val(std::atan(x));
    case SymFunc::sinh: return val(std::sinh(x));
    case SymFunc::cosh: return val(std::cosh(x));
    case SymFunc::tanh: return val(std::tanh(x));
    case SymFunc::exp: return val(std::exp(x));
    case SymFunc::log:
      if (x < 0.0) return fail(F::NotReal);
      // The logarithm of zero is Undefined here, where the complex evaluator gives negative
      // infinity.
      if (x == 0.0) return fail(F::Undefined);
      return val(std::log(x));
    case SymFunc::Abs: return val(std::fabs(x));
  }
  return fail(F::Undefined);
}

// The value without the finiteness check; each recursion goes through sym_evalf, so any infinite
// or NaN subterm fails at once.
EvalOutcome unchecked(const Sym& e, const SymbolLookup& lookup) {
  switch (e.kind()) {
    case SymKind::Rational: return val(rational_to_double(e.rational().get_num(), e.rational().get_den()));
    case SymKind::Pi: return val(3.141592653589793);
    case SymKind::E: return val(2.718281828459045);
    case SymKind::Symbol: {
      const auto v = lookup(e.name());
      return v ? val(*v) : fail(F::Undefined);
    }
    case SymKind::Zoo:
    case SymKind::Nan: return fail(F::Undefined);
    // Terms are added left to right in plain doubles, without compensation.
    case SymKind::Add: {
      double s = 0.0;
      for (const Sym& t : e.terms()) {
        const EvalOutcome v = sym_evalf(t, lookup);
        if (!v.ok()) return v;
        s += v.value;
      }
      return val(s);
    }
    case SymKind::Mul: {
      double p = 1.0;
      for (const Sym& f : e.terms()) {
        const EvalOutcome v = sym_evalf(f, lookup);
        if (!v.ok()) return v;
        p *= v.value;
      }
      return val(p);
    }
    case SymKind::Pow: return power(e, lookup);
    case SymKind::Function: return function(e, lookup);
  }
  return fail(F::Undefined);
}

}  // namespace

std::optional<double> no_symbol_values(const std::string&) { return std::nullopt; }

EvalOutcome sym_evalf(const Sym& e, const SymbolLookup& lookup) {
  EvalOutcome r = unchecked(e, lookup);
  // An overflow such as exp(1000) giving infinity, or any NaN, becomes Undefined, so a successful
  // outcome is always finite.
  if (r.ok() && !std::isfinite(r.value)) return fail(F::Undefined);
  return r;
}

}  // namespace qv
