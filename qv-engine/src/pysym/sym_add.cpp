// The canonical sum.
#include <algorithm>
#include <map>

#include "pysym/sym_arith.hpp"
#include "pysym/sym_bounds.hpp"
#include "pysym/sym_order.hpp"

namespace qv {

namespace {

std::vector<Sym> flatten_sum(std::vector<Sym> terms) {
  bool nested = false;
  for (const Sym& t : terms) nested = nested || t.is(SymKind::Add);
  if (!nested) return terms;
  std::vector<Sym> flat;
  for (Sym& t : terms) {
    if (t.is(SymKind::Add))
      flat.insert(flat.end(), t.terms().begin(), t.terms().end());
    else
      flat.push_back(std::move(t));
  }
  return flat;
}

// A like-term entry: the summed coefficient, and the term itself while it is
// the only one with its rest.
struct Like {
  mpq_class coeff;
  Sym single;
  bool merged = false;
};

// sym_coeff_mul(coefficient, rest) rebuilds exactly the term that was split,
// unless that term is a number times a sum (which the rebuild distributes)
// or an unreduced product; such terms are rebuilt, every other is reused.
bool rebuild_gives_itself(const Sym& t) {
  if (!t.is(SymKind::Mul) || !t.terms().front().is(SymKind::Rational)) return true;
  const mpq_class& c = t.terms().front().rational();
  if (sgn(c) == 0 || c == 1) return false;
  return t.terms().size() > 2 || !(t.terms()[1].is(SymKind::Add) || t.terms()[1].is(SymKind::Rational));
}

}  // namespace

SymResult sym_add(std::vector<Sym> input) {
  std::vector<Sym> terms = flatten_sum(std::move(input));
  int zoos = 0;
  for (const Sym& t : terms) {
    if (t.is(SymKind::Nan)) return sym_nan();
    zoos += t.is(SymKind::Zoo);
  }
  if (zoos > 1) return sym_nan();
  if (zoos == 1) return sym_zoo();

  // Like terms merge when their rests are identical: 2*x + 3*x is 5*x.
  mpq_class number(0);
  std::map<Sym, Like, SymLess> like;
  for (Sym& t : terms) {
    if (t.is(SymKind::Rational)) {
      number += t.rational();
      continue;
    }
    auto [c, rest] = sym_split_coeff(t);
    auto [it, fresh] = like.try_emplace(std::move(rest));
    Like& entry = it->second;
    if (fresh) {
      entry.coeff = std::move(c);
      entry.single = std::move(t);
    } else {
      entry.coeff += c;
      entry.merged = true;
    }
  }
  QV_CHECK(check_rational_size(number));

  std::vector<Sym> out;
  out.reserve(like.size() + 1);
  if (sgn(number) != 0) out.push_back(sym_rat(std::move(number)));
  for (auto& [rest, entry] : like) {
    if (sgn(entry.coeff) == 0) continue;
    if (!entry.merged && rebuild_gives_itself(entry.single)) {
      out.push_back(std::move(entry.single));
      continue;
    }
    QV_CHECK(check_rational_size(entry.coeff));
    QV_TRY(Sym term, sym_coeff_mul(entry.coeff, rest));
    out.push_back(std::move(term));
  }
  if (out.empty()) return sym_int(0);
  if (out.size() == 1) return std::move(out.front());
  std::stable_sort(out.begin(), out.end(), SymLess());
  return make_add(std::move(out));
}

}  // namespace qv
