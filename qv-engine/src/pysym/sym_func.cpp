/*
 * Evaluates function nodes where an exact value is known, and otherwise settles the sign of the
 * argument. sym_func first handles zoo and nan arguments, then dispatches to one helper per family
 * of functions. Each helper tries its exact values, then the sign rule, then falls back to an
 * unsimplified node from make_function. The sign rule relies on negate_canonical to pick exactly
 * one of e and -e. It then calls sym_func again on the negated argument. Trigonometric values at
 * k*pi come from two calls to sym_sin_pi, one for the sine and one for the cosine, and trig_exact
 * derives the rest from them.
 */
#include "pysym/sym_func.hpp"

#include "pysym/sym_order.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

namespace {

using OptSym = std::optional<Sym>;

// k when the argument is k*pi (pi itself, a two-factor product [k, pi], or 0).
std::optional<mpq_class> pi_coefficient(const Sym& a) {
  // Only the two-factor form [k, pi] is recognised. A product with any further factor yields
  // nothing.
  if (a.is(SymKind::Pi)) return mpq_class(1);
  if (sym_is_zero(a)) return mpq_class(0);
  if (a.is(SymKind::Mul) && a.terms().size() == 2 && a.terms()[0].is(SymKind::Rational) &&
      a.terms()[1].is(SymKind::Pi))
    return a.terms()[0].rational();
  return std::nullopt;
}

// sqrt(n)/2 as the product builds it.
SymResult half_root(long n) {
  // For n = 2, this is 2**(1/2) times the Rational 1/2, from 2**-1.
  QV_TRY(Sym root, sym_pow(sym_int(n), sym_rational(1, 2)));
  QV_TRY(Sym half, sym_pow(sym_int(2), sym_int(-1)));
  return sym_mul({std::move(root), std::move(half)});
}

SymResult pi_over(long d) { return sym_div(sym_pi(), sym_int(d)); }

// An error is passed through unchanged.
SymResult negated(SymResult r) {
  if (!r) return r;
  return sym_neg(r.value());
}

// sin, cos, tan, sec, csc and cot at a multiple of pi with a table value.
SymResult trig_exact(SymFunc f, const Sym& sv, const Sym& cv) {
  switch (f) {
    case SymFunc::sin: return sv;
    case SymFunc::cos: return cv;
    // A zero cosine makes tan and sec zoo; for example, tan(pi/2) has sv = 1 and cv = 0.
    case SymFunc::tan: return sym_is_zero(cv) ? SymResult(sym_zoo()) : sym_div(sv, cv);
    case SymFunc::sec: return sym_is_zero(cv) ? SymResult(sym_zoo()) : sym_div(sym_int(1), cv);
    case SymFunc::csc: return sym_is_zero(sv) ? SymResult(sym_zoo()) : sym_div(sym_int(1), sv);
    // trig only calls this for the six trigonometric functions, so the default branch is cot.
    default: return sym_is_zero(sv) ? SymResult(sym_zoo()) : sym_div(cv, sv);  // cot
  }
}

bool even_function(SymFunc f) { return f == SymFunc::cos || f == SymFunc::sec || f == SymFunc::cosh; }

// The sign rule: f(-x) is f(x) for an even function and -f(x) for an odd one.
SymResult sign_rule(SymFunc f, const Sym& arg) {
  QV_TRY(OptSym n, negate_canonical(arg));
  // When there is no canonical negation, the node is built as given, with no further
  // simplification.
  if (!n) return make_function(f, arg);
  // For example, cos(-x) gives cos(x), and sin(-x) gives -sin(x).
  if (even_function(f)) return sym_func(f, *n);
  return negated(sym_func(f, *n));
}

SymResult trig(SymFunc f, const Sym& arg) {
  if (auto k = pi_coefficient(arg)) {
    QV_TRY(OptSym sv, sym_sin_pi(*k));
    // cos(k*pi) is sin((k + 1/2)*pi). For k = 1/3, sv is sqrt(3)/2 and cv is sin(5*pi/6) = 1/2.
    QV_TRY(OptSym cv, sym_sin_pi(*k + mpq_class(1, 2)));
    // If either value is missing from the table, as for k = 1/5, the sign rule applies instead.
    if (sv && cv) return trig_exact(f, *sv, *cv);
  }
  return sign_rule(f, arg);
}

// asin, atan, sinh and tanh.
SymResult odd_inverse(SymFunc f, const Sym& arg) {
  if (sym_is_zero(arg)) return sym_int(0);
  const bool one = sym_is_one(arg), minus_one = sym_is_rational_value(arg, -1, 1);
  // For example, asin(-1) gives -pi/2.
  if (f == SymFunc::asin && (one || minus_one)) return one ? pi_over(2) : negated(pi_over(2));
  if (f == SymFunc::atan && (one || minus_one)) return one ? pi_over(4) : negated(pi_over(4));
  return sign_rule(f, arg);
}

SymResult acos_of(const Sym& arg) {
  if (sym_is_zero(arg)) return pi_over(2);
  if (sym_is_one(arg)) return sym_int(0);
  if (sym_is_rational_value(arg, -1, 1)) return sym_pi();
  // acos gets no sign rule, because acos(-x) is neither acos(x) nor -acos(x).
  return make_function(SymFunc::acos, arg);
}

SymResult exp_of(const Sym& arg) {
  if (sym_is_zero(arg)) return sym_int(1);
  if (sym_is_one(arg)) return sym_e();
  // exp(log(y)) becomes y with no condition on y.
  if (arg.is(SymKind::Function) && arg.func() == SymFunc::log) return arg.arg();
  return make_function(SymFunc::exp, arg);
}

SymResult log_of(const Sym& arg) {
  if (sym_is_one(arg)) return sym_int(0);
  if (sym_is_zero(arg)) return sym_zoo();
  if (arg.is(SymKind::E)) return sym_int(1);
  if (arg.is(SymKind::Function) && arg.func() == SymFunc::exp) return arg.arg();
  return make_function(SymFunc::log, arg);
}

SymResult abs_of(const Sym& arg) {
  if (arg.is(SymKind::Rational)) return sym_rat(abs(arg.rational()));
  QV_TRY(OptSym n, negate_canonical(arg));
  if (n) return sym_func(SymFunc::Abs, *n);
  if (arg.is(SymKind::Function) && arg.func() == SymFunc::Abs) return arg;
  // Abs(Abs(x)) and Abs(x**2n) are returned unchanged; an even integer power already carries its
  // own Abs.
  if (arg.is(SymKind::Pow) && sym_is_even_integer(arg.exponent())) return arg;
  return make_function(SymFunc::Abs, arg);
}

}  // namespace

// A negative coefficient on e as a whole decides at once. For a sum, Rational terms are skipped,
// and the coefficient of the first other term in stored order decides.
bool has_negative_lead(const Sym& e) {
  if (sgn(sym_split_coeff(e).first) < 0) return true;
  if (!e.is(SymKind::Add)) return false;
  for (const Sym& t : e.terms())
    if (!t.is(SymKind::Rational)) return sgn(sym_split_coeff(t).first) < 0;
  return false;
}

Result<std::optional<Sym>> negate_canonical(const Sym& e) {
  if (!has_negative_lead(e)) return OptSym();
  QV_TRY(Sym n, sym_mul({sym_int(-1), e}));
  // If both e and -e lead with a minus sign, this keeps whichever sorts first under sym_cmp.
  // Applying the function to either one of the pair then settles on the same form.
  if (has_negative_lead(n) && sym_cmp(n, e) > 0) return OptSym();
  return OptSym(std::move(n));
}

Result<std::optional<Sym>> sym_sin_pi(const mpq_class& k) {
  // t = k mod 2 in [0, 2), then folded into [0, 1/2] with a sign.
  mpz_class whole;
  // whole is the quotient truncated toward zero, and twice is whole less its parity. For k = -7/3,
  // whole is -2 and t is -1/3, which becomes 5/3; then s is -1 and t is 2/3, which folds to 1/3,
  // giving -sqrt(3)/2.
  mpz_tdiv_q(whole.get_mpz_t(), k.get_num_mpz_t(), k.get_den_mpz_t());
  mpz_class twice = whole - (whole % 2);  // truncated to an even integer
  mpq_class t = k - mpq_class(twice);
  if (sgn(t) < 0) t += 2;
  long s = 1;
  // Uses sin(x + pi) = -sin(x).
  if (t >= 1) {
    s = -1;
    t -= 1;
  }
  // Uses sin(pi - x) = sin(x).
  if (t > mpq_class(1, 2)) t = 1 - t;
  Sym value;
  if (sgn(t) == 0) {
    value = sym_int(0);
  } else if (t == mpq_class(1, 6)) {
    value = sym_rational(1, 2);
  } else if (t == mpq_class(1, 4) || t == mpq_class(1, 3)) {
    // t = 1/4 gives sqrt(2)/2, and t = 1/3 gives sqrt(3)/2.
    QV_TRY(Sym v, half_root(t == mpq_class(1, 4) ? 2 : 3));
    value = std::move(v);
  } else if (t == mpq_class(1, 2)) {
    value = sym_int(1);
  } else {
    return OptSym();
  }
  // For example, k = 7/6 leaves t = 1/6 with s = -1, so the result is -1/2.
  QV_TRY(Sym out, sym_mul({sym_int(s), std::move(value)}));
  return OptSym(std::move(out));
}

SymResult sym_func(SymFunc f, const Sym& arg) {
  // With a zoo argument, log and Abs give zoo, and every other function gives nan.
  if (arg.is(SymKind::Zoo)) return (f == SymFunc::log || f == SymFunc::Abs) ? sym_zoo() : sym_nan();
  if (arg.is(SymKind::Nan)) return sym_nan();
  switch (f) {
    case SymFunc::sin:
    case SymFunc::cos:
    case SymFunc::tan:
    case SymFunc::sec:
    case SymFunc::csc:
    case SymFunc::cot: return trig(f, arg);
    case SymFunc::asin:
    case SymFunc::atan:
    case SymFunc::sinh:
    case SymFunc::tanh: return odd_inverse(f, arg);
    case SymFunc::acos: return acos_of(arg);
    case SymFunc::cosh:
      if (sym_is_zero(arg)) return sym_int(1);
      return sign_rule(f, arg);
    case SymFunc::exp: return exp_of(arg);
    case SymFunc::log: return log_of(arg);
    case SymFunc::Abs: return abs_of(arg);
  }
  // Reached only for a value outside the enum.
  return make_function(f, arg);
}

}  // namespace qv
