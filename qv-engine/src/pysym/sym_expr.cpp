/*
 * Builds the nodes behind Sym handles and answers simple questions about them. Each constructor
 * allocates a fresh SymNode, whose reference count starts at 1, and hands it to the explicit Sym
 * constructor, which takes ownership. The make_ builders store children exactly as given, with no
 * sorting or merging. The numeric predicates look only at Rational nodes, and the symbol queries
 * recurse through children.
 */
#include "pysym/sym_expr.hpp"

#include <algorithm>

namespace qv {

namespace {

Sym leaf(SymKind k) {
  auto* n = new SymNode;
  n->kind = k;
  return Sym(n);
}

Sym with_kids(SymKind k, std::vector<Sym> kids) {
  auto* n = new SymNode;
  n->kind = k;
  n->kids = std::move(kids);
  return Sym(n);
}

// A depth-first walk that records each name at its first visit. The dedupe uses a linear
// std::find, so its cost grows with the square of the number of distinct names.
void collect_symbols(const Sym& e, std::vector<std::string>& out) {
  switch (e.kind()) {
    case SymKind::Symbol:
      if (std::find(out.begin(), out.end(), e.name()) == out.end()) out.push_back(e.name());
      return;
    case SymKind::Add:
    case SymKind::Mul:
    case SymKind::Pow:
    case SymKind::Function:
      for (const Sym& k : e.children()) collect_symbols(k, out);
      return;
    default: return;
  }
}

}  // namespace

// The table is indexed by the enum value, so its order must match SymFunc; for example, exp has
// index 12 and maps to "exp".
const char* sym_func_name(SymFunc f) {
  static constexpr const char* kNames[] = {"sin",  "cos",  "tan",  "sec", "csc", "cot", "asin", "acos",
                                           "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs"};
  return kNames[static_cast<int>(f)];
}

// canonicalize reduces the fraction and moves the sign to the numerator; for example, (4, 6) gives
// 2/3.
Sym sym_rational(std::int64_t n, std::uint64_t d) {
  mpz_class num, den;
  mpz_set_si(num.get_mpz_t(), long(n));
  mpz_set_ui(den.get_mpz_t(), static_cast<unsigned long>(d));
  mpq_class q(num, den);
  q.canonicalize();
  return sym_rat(std::move(q));
}

// q is stored unchanged. Equality tests elsewhere compare numerator and denominator separately, so
// a non-canonical q would break them.
Sym sym_rat(mpq_class q) {
  auto* n = new SymNode;
  n->kind = SymKind::Rational;
  n->q = std::move(q);
  return Sym(n);
}

// An integer mpq_class has denominator 1 and is already canonical.
Sym sym_int(long n) { return sym_rat(mpq_class(n)); }
Sym sym_pi() { return leaf(SymKind::Pi); }
Sym sym_e() { return leaf(SymKind::E); }
Sym sym_zoo() { return leaf(SymKind::Zoo); }
Sym sym_nan() { return leaf(SymKind::Nan); }

Sym sym_symbol(std::string_view name) {
  auto* n = new SymNode;
  n->kind = SymKind::Symbol;
  n->name = std::string(name);
  return Sym(n);
}

Sym make_add(std::vector<Sym> terms) { return with_kids(SymKind::Add, std::move(terms)); }
Sym make_mul(std::vector<Sym> factors) { return with_kids(SymKind::Mul, std::move(factors)); }
// Children are stored as base, then exponent, matching base() reading kids[0] and exponent()
// reading kids[1].
Sym make_pow(Sym base, Sym exponent) {
  std::vector<Sym> kids;
  kids.reserve(2);
  kids.push_back(std::move(base));
  kids.push_back(std::move(exponent));
  return with_kids(SymKind::Pow, std::move(kids));
}
// The argument goes into kids[0], which is where arg() reads it.
Sym make_function(SymFunc f, Sym arg) {
  auto* n = new SymNode;
  n->kind = SymKind::Function;
  n->func = f;
  n->kids.push_back(std::move(arg));
  return Sym(n);
}

bool sym_is_zero(const Sym& e) { return e.is(SymKind::Rational) && sgn(e.rational()) == 0; }
bool sym_is_one(const Sym& e) { return e.is(SymKind::Rational) && e.rational() == 1; }
bool sym_is_negative(const Sym& e) { return e.is(SymKind::Rational) && sgn(e.rational()) < 0; }
bool sym_is_integer(const Sym& e) { return e.is(SymKind::Rational) && e.rational().get_den() == 1; }
bool sym_is_positive_integer(const Sym& e) { return sym_is_integer(e) && sgn(e.rational()) > 0; }
bool sym_is_even_integer(const Sym& e) {
  return sym_is_integer(e) && mpz_even_p(e.rational().get_num_mpz_t()) != 0;
}
// This holds only for a canonical q; for example, 2/4 stored unreduced would not match (1, 2).
bool sym_is_rational_value(const Sym& e, long n, unsigned long d) {
  if (!e.is(SymKind::Rational)) return false;
  const mpq_class& q = e.rational();
  return q.get_den() == d && q.get_num() == n;
}

std::vector<std::string> sym_free_symbols(const Sym& e) {
  std::vector<std::string> out;
  collect_symbols(e, out);
  return out;
}

// Stops at the first match instead of collecting every name.
bool sym_has_symbol(const Sym& e, std::string_view name) {
  switch (e.kind()) {
    case SymKind::Symbol: return e.name() == name;
    case SymKind::Add:
    case SymKind::Mul:
    case SymKind::Pow:
    case SymKind::Function:
      for (const Sym& k : e.children())
        if (sym_has_symbol(k, name)) return true;
      return false;
    default: return false;
  }
}

// Builds the full list of names. The result is true for numbers, pi, E, zoo, nan and functions of
// these.
bool sym_is_constant(const Sym& e) { return sym_free_symbols(e).empty(); }

}  // namespace qv
