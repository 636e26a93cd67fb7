#pragma once
// Readable failure output for exponents and dimensions.
#include <ostream>

#include "units/unit.hpp"

namespace qv {

inline std::ostream& operator<<(std::ostream& os, const Ratio& r) {
  return r.den == 1 ? os << r.num : os << r.num << '/' << r.den;
}

inline std::ostream& operator<<(std::ostream& os, const Dim& d) {
  static const char* const names[] = {"kg", "m", "s", "A", "K", "mol", "cd", "rad"};
  os << '[';
  bool any = false;
  for (std::size_t i = 0; i < kBaseQuantityCount; ++i) {
    if (d.exponents[i].is_zero()) continue;
    os << (any ? " " : "") << names[i] << '^' << d.exponents[i];
    any = true;
  }
  return os << ']';
}

inline std::ostream& operator<<(std::ostream& os, const Unit& u) {
  return os << u.dim << " x" << u.factor << " +" << u.offset;
}

// A dimension from whole exponents in kg, m, s, A, K, mol, cd, rad order.
inline Dim dims(int kg, int m = 0, int s = 0, int a = 0, int k = 0, int mol = 0, int cd = 0, int rad = 0) {
  return Dim::whole({std::int8_t(kg), std::int8_t(m), std::int8_t(s), std::int8_t(a), std::int8_t(k),
                     std::int8_t(mol), std::int8_t(cd), std::int8_t(rad)});
}

}  // namespace qv
