// Negation, division, and the coefficient of a term.
#include "pysym/sym_arith.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

// A leading Rational factor is the coefficient. With more than one factor left, the rest is
// rebuilt by make_mul without going through sym_mul again.
std::pair<mpq_class, Sym> sym_split_coeff(const Sym& e) {
  if (e.is(SymKind::Rational)) return {e.rational(), sym_int(1)};
  if (e.is(SymKind::Mul) && e.terms().front().is(SymKind::Rational)) {
    const std::vector<Sym>& f = e.terms();
    if (f.size() == 2) return {f[0].rational(), f[1]};
    return {f[0].rational(), make_mul(std::vector<Sym>(f.begin() + 1, f.end()))};
  }
  return {mpq_class(1), e};
}

// The order matters: zero wins over everything, then e == 1 gives the bare number, then c == 1
// returns e unchanged.
SymResult sym_coeff_mul(const mpq_class& c, const Sym& e) {
  if (sgn(c) == 0) return sym_int(0);
  if (sym_is_one(e)) return sym_rat(c);
  if (c == 1) return e;
  // A sum is distributed: 2 times (x + 1) becomes 2*x + 2 through sym_add.
  if (e.is(SymKind::Add)) {
    std::vector<Sym> terms;
    terms.reserve(e.terms().size());
    for (const Sym& t : e.terms()) {
      QV_TRY(Sym p, sym_mul({sym_rat(c), t}));
      terms.push_back(std::move(p));
    }
    return sym_add(std::move(terms));
  }
  std::vector<Sym> factors{sym_rat(c)};
  if (e.is(SymKind::Mul))
    factors.insert(factors.end(), e.terms().begin(), e.terms().end());
  else
    factors.push_back(e);
  return make_mul(std::move(factors));
}

SymResult sym_neg(const Sym& x) { return sym_mul({sym_int(-1), x}); }

// Division is multiplication by b**-1, so a zero b yields whatever sym_pow gives for 0**-1.
SymResult sym_div(const Sym& a, const Sym& b) {
  QV_TRY(Sym inv, sym_pow(b, sym_int(-1)));
  return sym_mul({a, std::move(inv)});
}

SymResult sym_add2(const Sym& a, const Sym& b) { return sym_add({a, b}); }
SymResult sym_mul2(const Sym& a, const Sym& b) { return sym_mul({a, b}); }

}  // namespace qv
