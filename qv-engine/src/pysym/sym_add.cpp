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
  std::map<Sym, mpq_class, SymLess> like;
  for (const Sym& t : terms) {
    if (t.is(SymKind::Rational)) {
      number += t.rational();
      continue;
    }
    auto [c, rest] = sym_split_coeff(t);
    auto [it, fresh] = like.try_emplace(std::move(rest), c);
    if (!fresh) it->second += c;
  }
  QV_CHECK(check_rational_size(number));

  std::vector<Sym> out;
  out.reserve(like.size() + 1);
  if (sgn(number) != 0) out.push_back(sym_rat(std::move(number)));
  for (const auto& [rest, c] : like) {
    if (sgn(c) == 0) continue;
    QV_CHECK(check_rational_size(c));
    QV_TRY(Sym term, sym_coeff_mul(c, rest));
    out.push_back(std::move(term));
  }
  if (out.empty()) return sym_int(0);
  if (out.size() == 1) return std::move(out.front());
  std::stable_sort(out.begin(), out.end(), SymLess());
  return make_add(std::move(out));
}

}  // namespace qv
