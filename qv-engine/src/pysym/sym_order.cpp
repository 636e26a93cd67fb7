/*
 * Defines the single total order on expressions. Two expressions of different kinds compare by
 * their SymKind index. Within a kind, Rationals compare by value and symbols by their bytes. Sums
 * and products compare their stored terms lexicographically, powers compare base then exponent,
 * and functions compare the enum value then the argument. Pi, E, zoo and nan each form a kind with
 * one value, so any two of the same kind compare equal. Two handles on the same node return 0 at
 * once, without walking the tree.
 */
#include "pysym/sym_order.hpp"

#include <cstring>

namespace qv {

namespace {

int sign_of(int c) { return (c > 0) - (c < 0); }

int cmp_lists(const std::vector<Sym>& a, const std::vector<Sym>& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i)
    if (int c = sym_cmp(a[i], b[i])) return c;
  // For example, [x] against [x, y] has an equal prefix, and the shorter list is less, giving -1.
  return sign_of(int(a.size() > b.size()) - int(a.size() < b.size()));
}

// Byte by byte over the shorter length; on an equal prefix the shorter is less.
int cmp_names(const std::string& a, const std::string& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  // Only the sign of the memcmp result is kept, so the result is always -1, 0 or 1.
  if (int c = std::memcmp(a.data(), b.data(), n)) return sign_of(c);
  return sign_of(int(a.size() > b.size()) - int(a.size() < b.size()));
}

}  // namespace

int sym_cmp(const Sym& a, const Sym& b) {
  if (a.same_node(b)) return 0;
  if (a.kind() != b.kind()) return a.kind() < b.kind() ? -1 : 1;
  switch (a.kind()) {
    case SymKind::Rational: return sign_of(cmp(a.rational(), b.rational()));
    case SymKind::Symbol: return cmp_names(a.name(), b.name());
    case SymKind::Add:
    case SymKind::Mul: return cmp_lists(a.terms(), b.terms());
    case SymKind::Pow:
      if (int c = sym_cmp(a.base(), b.base())) return c;
      return sym_cmp(a.exponent(), b.exponent());
    case SymKind::Function:
      if (a.func() != b.func()) return a.func() < b.func() ? -1 : 1;
      return sym_cmp(a.arg(), b.arg());
    default: return 0;  // pi, E, zoo, nan: one value each
  }
}

}  // namespace qv
