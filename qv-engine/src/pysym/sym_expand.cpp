/*
 * Multiplies out an expression from the leaves up. Sums are expanded term by term, and function
 * arguments are expanded in place. Products are built by folding each expanded factor into a
 * running result that starts at 1; distribute does this by forming every pairwise product with
 * sym_mul and summing them with sym_add. A power of a sum with an exponent from 1 to 64 is
 * expanded by the same fold. Every other power is rebuilt with sym_pow on its expanded base.
 */
#include "pysym/sym_expand.hpp"

#include "pysym/sym_bounds.hpp"
#include "pysym/sym_func.hpp"
#include "pysym/sym_pow.hpp"

namespace qv {

namespace {

// Returns the terms of a sum, or e alone held in the caller's `single`, so the returned reference
// is valid only while `single` lives.
const std::vector<Sym>& terms_of(const Sym& e, std::vector<Sym>& single) {
  if (e.is(SymKind::Add)) return e.terms();
  single.assign(1, e);
  return single;
}

// Every term of x times every term of y, summed.
SymResult distribute(const Sym& x, const Sym& y) {
  std::vector<Sym> one_x, one_y;
  const std::vector<Sym>& xs = terms_of(x, one_x);
  const std::vector<Sym>& ys = terms_of(y, one_y);
  // The count is formed in 64 bits so the product itself cannot overflow; for example, 300 terms
  // times 300 terms gives 90000 products, checked against the bound before any product is built.
  if (std::uint64_t(xs.size()) * ys.size() > kSymMaxExpandTerms) return PyError::unsupported(kSymBeyondExpandTerms);
  std::vector<Sym> products;
  products.reserve(xs.size() * ys.size());
  for (const Sym& s : xs)
    for (const Sym& t : ys) {
      QV_TRY(Sym p, sym_mul({s, t}));
      products.push_back(std::move(p));
    }
  return sym_add(std::move(products));
}

SymResult expand_power(const Sym& e) {
  QV_TRY(Sym base, sym_expand(e.base()));
  const Sym& n = e.exponent();
  // The exponent must be a positive integer no greater than 64. For (x + 1)**3 the loop runs three
  // times: 1 becomes x + 1, then its square, then its cube.
  const bool small = sym_is_positive_integer(n) && n.rational() <= 64;
  if (!base.is(SymKind::Add) || !small) return sym_pow(base, n);
  Sym r = sym_int(1);
  // mpz_get_si cannot lose anything here, because n is at most 64.
  for (long i = mpz_get_si(n.rational().get_num_mpz_t()); i > 0; --i) {
    QV_TRY(Sym next, distribute(r, base));
    r = std::move(next);
  }
  return r;
}

}  // namespace

SymResult sym_expand(const Sym& e) {
  switch (e.kind()) {
    case SymKind::Add: {
      std::vector<Sym> terms;
      terms.reserve(e.terms().size());
      for (const Sym& t : e.terms()) {
        QV_TRY(Sym x, sym_expand(t));
        terms.push_back(std::move(x));
      }
      return sym_add(std::move(terms));
    }
    case SymKind::Mul: {
      // The term bound is checked against the running product at each step, so a long product of
      // sums can be refused partway through.
      Sym r = sym_int(1);
      for (const Sym& f : e.terms()) {
        QV_TRY(Sym x, sym_expand(f));
        QV_TRY(Sym next, distribute(r, x));
        r = std::move(next);
      }
      return r;
    }
    case SymKind::Pow: return expand_power(e);
    case SymKind::Function: {
      QV_TRY(Sym x, sym_expand(e.arg()));
      return sym_func(e.func(), x);
    }
    // Rationals, symbols, pi, E, zoo and nan have nothing to multiply out.
    default: return e;
  }
}

}  // namespace qv
