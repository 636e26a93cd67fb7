// The canonical product.
#include <algorithm>
#include <map>

#include "pysym/sym_arith.hpp"
#include "pysym/sym_bounds.hpp"
#include "pysym/sym_order.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

namespace {

std::vector<Sym> flatten_product(std::vector<Sym> factors) {
  bool nested = false;
  for (const Sym& f : factors) nested = nested || f.is(SymKind::Mul);
  if (!nested) return factors;
  std::vector<Sym> flat;
  for (Sym& f : factors) {
    if (f.is(SymKind::Mul))
      flat.insert(flat.end(), f.terms().begin(), f.terms().end());
    else
      flat.push_back(std::move(f));
  }
  return flat;
}

// The base and exponent a factor contributes: exp(a) is E to the a, a power
// its base and exponent, anything else itself to the first power.
std::pair<Sym, Sym> base_and_exponent(const Sym& f) {
  if (f.is(SymKind::Function) && f.func() == SymFunc::exp) return {sym_e(), f.arg()};
  if (f.is(SymKind::Pow)) return {f.base(), f.exponent()};
  return {f, sym_int(1)};
}

// The product once the coefficient and the sorted factors are known.
SymResult assemble(mpq_class coeff, std::vector<Sym> factors) {
  if (factors.empty()) return sym_rat(std::move(coeff));
  if (factors.size() == 1) {
    Sym& f = factors.front();
    if (coeff == 1) return std::move(f);
    if (f.is(SymKind::Add)) {  // 2*(x + 1) is 2*x + 2
      std::vector<Sym> terms;
      terms.reserve(f.terms().size());
      for (const Sym& t : f.terms()) {
        QV_TRY(Sym p, sym_mul({sym_rat(coeff), t}));
        terms.push_back(std::move(p));
      }
      return sym_add(std::move(terms));
    }
    return make_mul({sym_rat(std::move(coeff)), std::move(f)});
  }
  if (coeff != 1) factors.insert(factors.begin(), sym_rat(std::move(coeff)));
  return make_mul(std::move(factors));
}

}  // namespace

SymResult sym_mul(std::vector<Sym> input) {
  std::vector<Sym> factors = flatten_product(std::move(input));
  bool zero = false, zoo = false;
  for (const Sym& f : factors) {
    if (f.is(SymKind::Nan)) return sym_nan();
    zero = zero || sym_is_zero(f);
    zoo = zoo || f.is(SymKind::Zoo);
  }
  if (zoo) return zero ? sym_nan() : sym_zoo();
  if (zero) return sym_int(0);

  mpq_class coeff(1);
  std::map<Sym, std::vector<Sym>, SymLess> like;
  for (const Sym& f : factors) {
    if (f.is(SymKind::Rational)) {
      coeff *= f.rational();
      continue;
    }
    auto [base, exponent] = base_and_exponent(f);
    like[std::move(base)].push_back(std::move(exponent));
  }
  QV_CHECK(check_rational_size(coeff));

  // Each base's merged power is built once; a number it holds (the square
  // root of 8 is 2*sqrt(2)) goes into the coefficient.
  std::vector<Sym> out;
  out.reserve(like.size());
  for (auto& [base, exponents] : like) {
    QV_TRY(Sym sum, sym_add(std::move(exponents)));
    QV_TRY(Sym p, sym_pow(base, std::move(sum)));
    switch (p.kind()) {
      case SymKind::Rational: coeff *= p.rational(); break;
      case SymKind::Mul:
        for (const Sym& g : p.terms()) {
          if (g.is(SymKind::Rational))
            coeff *= g.rational();
          else
            out.push_back(g);
        }
        break;
      case SymKind::Zoo: return sym_zoo();
      default: out.push_back(std::move(p)); break;
    }
    QV_CHECK(check_rational_size(coeff));
  }
  if (sgn(coeff) == 0) return sym_int(0);
  std::stable_sort(out.begin(), out.end(), SymLess());
  return assemble(std::move(coeff), std::move(out));
}

}  // namespace qv
