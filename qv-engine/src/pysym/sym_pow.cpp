/*
 * Computes powers. sym_pow tries its rules in a fixed order: nan, exponent 0, exponent 1, base 1,
 * base E as exp, and base zoo. After that, a Rational exponent goes to rational_exponent_pow, and
 * anything left becomes a plain Pow node. Rational bases go through sym_rational_pow. It computes
 * integer powers exactly within a bit bound. For fractional powers, split_perfect_power pulls the
 * whole q-th powers out of the root. The rules recurse through sym_pow, sym_mul and sym_func.
 */
#include "pysym/sym_pow.hpp"

#include <algorithm>

#include "pysym/sym_bounds.hpp"
#include "pysym/sym_func.hpp"

namespace qv {

namespace {

// |x|^n would hold more bits than the bound: estimated as (bit length - 1) * n
// for the numerator and the denominator, as the runtime estimates its powers.
bool power_too_large(const mpq_class& x, std::uint64_t n) {
  // bits is the larger bit length of the numerator and denominator; for x = 3/2 it is 2, so the
  // power is refused once n exceeds kSymMaxBits. When bits is 1 or less, both parts are at most 1
  // in size, so the power is never refused.
  const std::uint64_t bits =
      std::max(mpz_sizeinbase(x.get_num_mpz_t(), 2), mpz_sizeinbase(x.get_den_mpz_t(), 2));
  return bits > 1 && n > kSymMaxBits / (bits - 1);
}

// x^n exactly for n >= 0 (x^0 = 1).
mpq_class rational_pow(const mpq_class& x, std::uint64_t n) {
  static_assert(sizeof(unsigned long) == sizeof(std::uint64_t));
  // For plus or minus 1, the result depends only on the parity of n, so mpz_pow_ui is skipped.
  if (x.get_den() == 1 && abs(x.get_num()) == 1) return (n & 1) ? x : mpq_class(1);
  mpq_class r;
  mpz_pow_ui(r.get_num_mpz_t(), x.get_num_mpz_t(), n);
  mpz_pow_ui(r.get_den_mpz_t(), x.get_den_mpz_t(), n);
  return r;  // already reduced: powers of coprime parts stay coprime
}

// x^k for a signed k, refused past the size bound. x is not zero.
Result<mpq_class> signed_rational_pow(const mpq_class& x, std::int64_t k) {
  // The negation is done in unsigned arithmetic, so the most negative int64 does not overflow.
  const std::uint64_t n = k < 0 ? std::uint64_t(0) - std::uint64_t(k) : std::uint64_t(k);
  if (power_too_large(x, n)) return PyError::unsupported(kSymBeyondBits);
  mpq_class r = rational_pow(x, n);
  if (k < 0) {
    mpq_inv(r.get_mpq_t(), r.get_mpq_t());
  }
  return r;
}

std::optional<std::int64_t> to_i64(const mpz_class& z) {
  if (!mpz_fits_slong_p(z.get_mpz_t())) return std::nullopt;
  return std::int64_t(mpz_get_si(z.get_mpz_t()));
}

// a^(p/q) with q > 1.
Result<std::optional<Sym>> fractional_pow(const mpq_class& a, const mpq_class& b) {
  using Out = std::optional<Sym>;
  if (sgn(a) == 0) return Out(sgn(b) > 0 ? sym_int(0) : sym_zoo());
  // A negative base to a fractional power has no rational form here and stays symbolic.
  if (sgn(a) < 0) return Out();
  const mpz_class& p = b.get_num();
  const mpz_class& q = b.get_den();
  if (mpz_sizeinbase(q.get_mpz_t(), 2) > 32) return Out();
  mpz_class kz, rz;
  // Floor division gives b = k + r/q with 0 <= r < q, even when p is negative. For b = -1/2 this
  // gives k = -1 and r = 1, so a**(-1/2) is a**-1 times a**(1/2).
  mpz_fdiv_qr(kz.get_mpz_t(), rz.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  const auto k = to_i64(kz);
  if (!k) return Out();
  QV_TRY(mpq_class acc, signed_rational_pow(a, *k));
  const std::uint64_t qu = mpz_get_ui(q.get_mpz_t());
  const std::uint64_t r = mpz_get_ui(rz.get_mpz_t());
  // For a = 8 and b = 1/2: k = 0, and the split gives c = 2, m = 2. acc becomes 2**1 = 2, and f =
  // 1/2, so the result is 2 times 2**(1/2).
  auto [cn, mn] = split_perfect_power(a.get_num(), qu);
  auto [cd, md] = split_perfect_power(a.get_den(), qu);
  mpq_class root(cn, cd);
  root.canonicalize();
  acc *= rational_pow(root, r);  // root^r < a: no bound is needed
  mpq_class f(mpz_class(rz), q);
  f.canonicalize();

  std::vector<Sym> parts;
  if (mn != 1) parts.push_back(make_pow(sym_rat(mpq_class(mn)), sym_rat(f)));
  // A leftover denominator gets the exponent -f; for example, (1/2)**(1/2) leaves 2**(-1/2).
  if (md != 1) parts.push_back(make_pow(sym_rat(mpq_class(md)), sym_rat(-f)));
  if (parts.empty()) return Out(sym_rat(std::move(acc)));
  Sym rest = parts.size() == 1 ? std::move(parts.front()) : make_mul(std::move(parts));
  QV_TRY(Sym out, sym_coeff_mul(acc, rest));
  return Out(std::move(out));
}

// Rule 7: zoo to a power.
Sym zoo_pow(const Sym& exponent) {
  // Zero exponents are handled earlier, so a Rational exponent here is either positive (zoo) or
  // negative (0).
  if (!exponent.is(SymKind::Rational)) return sym_nan();
  return sgn(exponent.rational()) > 0 ? sym_zoo() : sym_int(0);
}

// Rule 8: the exponent is a Rational. Nothing when no rule applies.
Result<std::optional<Sym>> rational_exponent_pow(const Sym& base, const Sym& exponent) {
  using Out = std::optional<Sym>;
  if (base.is(SymKind::Function) && base.func() == SymFunc::Abs && sym_is_even_integer(exponent)) {
    // Uses |y|**2n = y**2n.
    QV_TRY(Sym p, sym_pow(base.arg(), exponent));  // |y|^2 = y^2
    return Out(std::move(p));
  }
  if (base.is(SymKind::Rational)) {
    // When there is no exact rational power, the later branches need a Pow, Mul or Function base,
    // so a Rational base ends with nothing.
    QV_TRY(Out p, sym_rational_pow(base.rational(), exponent.rational()));
    if (p) return p;
  }
  // Applies only to a positive even exponent on a non-constant base. For example, sqrt(x**4)
  // becomes Abs(x)**2, which the first rule turns into x**2.
  if (base.is(SymKind::Pow) && sym_is_rational_value(exponent, 1, 2) && sym_is_even_integer(base.exponent()) &&
      sgn(base.exponent().rational()) > 0 && !sym_is_constant(base.base())) {
    // The square root of x**2 is Abs(x).
    QV_TRY(Sym abs, sym_func(SymFunc::Abs, base.base()));
    QV_TRY(Sym p, sym_pow(abs, sym_rat(base.exponent().rational() / 2)));
    return Out(std::move(p));
  }
  // The remaining rules, (x**a)**n = x**(a*n), (x*y)**n = x**n*y**n and exp(a)**n = exp(a*n), are
  // applied only for an integer n.
  if (!sym_is_integer(exponent)) return Out();
  if (base.is(SymKind::Pow)) {
    QV_TRY(Sym e, sym_mul({base.exponent(), exponent}));
    QV_TRY(Sym p, sym_pow(base.base(), e));
    return Out(std::move(p));
  }
  if (base.is(SymKind::Mul)) {
    std::vector<Sym> powers;
    powers.reserve(base.terms().size());
    for (const Sym& f : base.terms()) {
      QV_TRY(Sym p, sym_pow(f, exponent));
      powers.push_back(std::move(p));
    }
    QV_TRY(Sym p, sym_mul(std::move(powers)));
    return Out(std::move(p));
  }
  if (base.is(SymKind::Function) && base.func() == SymFunc::exp) {
    QV_TRY(Sym e, sym_mul({base.arg(), exponent}));
    QV_TRY(Sym p, sym_func(SymFunc::exp, e));
    return Out(std::move(p));
  }
  return Out();
}

}  // namespace

SymResult sym_pow(const Sym& base, const Sym& exponent) {
  if (base.is(SymKind::Nan) || exponent.is(SymKind::Nan)) return sym_nan();
  // Exponent 0 is checked before the zoo and zero bases, so zoo**0 gives 1.
  if (sym_is_zero(exponent)) return sym_int(1);
  if (sym_is_one(exponent)) return base;
  if (sym_is_one(base)) return sym_int(1);
  // E to any power becomes an exp node; for example, E**2 becomes exp(2).
  if (base.is(SymKind::E)) return sym_func(SymFunc::exp, exponent);
  if (base.is(SymKind::Zoo)) return zoo_pow(exponent);
  if (exponent.is(SymKind::Rational)) {
    QV_TRY(std::optional<Sym> p, rational_exponent_pow(base, exponent));
    if (p) return std::move(*p);
  }
  return make_pow(base, exponent);
}

Result<std::optional<Sym>> sym_rational_pow(const mpq_class& a, const mpq_class& b) {
  using Out = std::optional<Sym>;
  if (b.get_den() != 1) return fractional_pow(a, b);
  const auto n = to_i64(b.get_num());
  // An exponent beyond int64 yields nothing.
  if (!n) return Out();
  // 0 to a negative power gives zoo, and 0 to a positive power gives 0.
  if (sgn(a) == 0) return Out(*n < 1 ? sym_zoo() : sym_int(0));
  QV_TRY(mpq_class r, signed_rational_pow(a, *n));
  return Out(sym_rat(std::move(r)));
}

std::pair<mpz_class, mpz_class> split_perfect_power(const mpz_class& n, std::uint64_t q) {
  mpz_class c(1), m(n), tq, quotient, rem;
  // Trial divisors run from 2 to 99999 and stop once t*t exceeds the remainder m.
  for (unsigned long t = 2; t < 100000; ++t) {
    if (mpz_cmp_ui(m.get_mpz_t(), t * t) < 0) break;
    // Once t^q exceeds m no larger divisor can divide it; checking this
    // before forming t^q keeps a very large q from costing memory.
    const std::uint64_t tbits = 64 - std::uint64_t(__builtin_clzl(t));
    // tbits - 1 is floor(log2 t), so t**q is at least 2**((tbits - 1)*q). Once that reaches the
    // bit length of m, t**q must exceed m.
    if ((tbits - 1) * q >= mpz_sizeinbase(m.get_mpz_t(), 2)) break;
    mpz_ui_pow_ui(tq.get_mpz_t(), t, q);
    // Divides out t**q as often as it goes. For n = 72 and q = 2, t = 2 leaves 18 with c = 2, and
    // t = 3 leaves 2 with c = 6, so the result is (6, 2).
    while (true) {
      mpz_tdiv_qr(quotient.get_mpz_t(), rem.get_mpz_t(), m.get_mpz_t(), tq.get_mpz_t());
      if (sgn(rem) != 0) break;
      m = quotient;
      c *= t;
    }
  }
  mpz_class s;
  // This catches a q-th power of a factor too large for trial division, leaving m = 1.
  if (mpz_root(s.get_mpz_t(), m.get_mpz_t(), q) != 0) {  // exact: m = s^q
    c *= s;
    m = 1;
  }
  return {c, m};
}

}  // namespace qv
