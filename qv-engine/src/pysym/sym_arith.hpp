#pragma once
// The canonical constructors of sums and products, and what is built on them.
// They fail only when an exact number would pass the size bound
// (pysym/sym_bounds.hpp); division by zero and undefined arithmetic are
// carried as zoo and nan.
#include <utility>
#include <vector>

#include "base/result.hpp"
#include "pysym/sym_expr.hpp"

namespace qv {

using SymResult = Result<Sym>;

// Flattens nested sums, folds the numbers into one Rational, merges like
// terms and sorts.
SymResult sym_add(std::vector<Sym> terms);
// Flattens nested products, folds the numbers into one coefficient, merges
// like bases through sym_pow and sorts.
SymResult sym_mul(std::vector<Sym> factors);
SymResult sym_neg(const Sym& x);
SymResult sym_div(const Sym& a, const Sym& b);
SymResult sym_add2(const Sym& a, const Sym& b);
SymResult sym_mul2(const Sym& a, const Sym& b);

// (coefficient, rest) of a term: 3*x gives (3, x), 7 gives (7, 1).
std::pair<mpq_class, Sym> sym_split_coeff(const Sym& e);
// c times e, distributing over a sum.
SymResult sym_coeff_mul(const mpq_class& c, const Sym& e);

}  // namespace qv
