#pragma once
// The one total order of expressions. It sorts the terms of a sum and the
// factors of a product and keys the like-term maps of the constructors.
#include "pysym/sym_expr.hpp"

namespace qv {

// -1, 0 or 1. Zero exactly when the two trees are identical.
int sym_cmp(const Sym& a, const Sym& b);

// Equality of form (not of value): identical trees.
inline bool sym_same(const Sym& a, const Sym& b) { return a.same_node(b) || sym_cmp(a, b) == 0; }

struct SymLess {
  bool operator()(const Sym& a, const Sym& b) const { return sym_cmp(a, b) < 0; }
};

}  // namespace qv
