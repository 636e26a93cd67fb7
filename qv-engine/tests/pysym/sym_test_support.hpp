#pragma once
// Builders and describers for the symbolic tests. The operators apply the
// canonical constructors (a + b is sym_add([a, b]), and so on) and fail the
// test on an error; `tree` shows the stored form, kinds and order included,
// where `sym_print` shows the printed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pysym/poly.hpp"
#include "pysym/sym_arith.hpp"
#include "pysym/sym_func.hpp"
#include "pysym/sym_order.hpp"
#include "pysym/sym_pow.hpp"
#include "pysym/sym_print.hpp"

namespace qv::sym_test {

inline Sym ok(SymResult r) {
  if (!r) {
    ADD_FAILURE() << "unexpected error: " << r.error().text;
    return sym_nan();
  }
  return std::move(r).value();
}

inline Sym R(long n, unsigned long d = 1) { return sym_rational(n, d); }
inline Sym V(const char* name) { return sym_symbol(name); }
inline Sym operator+(const Sym& a, const Sym& b) { return ok(sym_add({a, b})); }
inline Sym operator-(const Sym& a, const Sym& b) { return ok(sym_add({a, ok(sym_neg(b))})); }
inline Sym operator-(const Sym& a) { return ok(sym_neg(a)); }
inline Sym operator*(const Sym& a, const Sym& b) { return ok(sym_mul({a, b})); }
inline Sym operator/(const Sym& a, const Sym& b) { return ok(sym_div(a, b)); }
inline Sym pw(const Sym& a, const Sym& b) { return ok(sym_pow(a, b)); }
inline Sym fn(SymFunc f, const Sym& a) { return ok(sym_func(f, a)); }
inline Sym sqrt_of(const Sym& a) { return pw(a, R(1, 2)); }

// Rational 3/4 as "3/4"; Add[...], Mul[...], Pow(b, e), sin(...).
inline std::string tree(const Sym& e) {
  auto list = [](const char* head, const std::vector<Sym>& items) {
    std::string out = head;
    out += "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) out += ", ";
      out += tree(items[i]);
    }
    return out + "]";
  };
  switch (e.kind()) {
    case SymKind::Rational: return e.rational().get_str();
    case SymKind::Pi: return "pi";
    case SymKind::E: return "E";
    case SymKind::Symbol: return e.name();
    case SymKind::Zoo: return "zoo";
    case SymKind::Nan: return "nan";
    case SymKind::Add: return list("Add", e.terms());
    case SymKind::Mul: return list("Mul", e.terms());
    case SymKind::Pow: return "Pow(" + tree(e.base()) + ", " + tree(e.exponent()) + ")";
    case SymKind::Function: return std::string(sym_func_name(e.func())) + "(" + tree(e.arg()) + ")";
  }
  return "?";
}

// The error of a result as "Kind: text", or the tree of its value.
inline std::string outcome(const SymResult& r) {
  if (r) return tree(r.value());
  return (r.error().kind == ErrorKind::Unsupported ? "Unsupported: " : "Error: ") + r.error().text;
}

// One row of a table of expressions and their expected stored forms.
struct TreeCase {
  const char* what;
  Sym value;
  const char* tree;
};

inline void check_trees(const std::vector<TreeCase>& cases) {
  for (const TreeCase& c : cases) EXPECT_EQ(tree(c.value), c.tree) << c.what;
}

}  // namespace qv::sym_test
