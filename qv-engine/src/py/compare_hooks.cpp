// Comparison hook of the multiprecision layer. No operation makes values of
// that kind yet, so it answers "unordered" until the layer replaces it with its
// own rule. The symbolic hooks are in py/sym_equality.cpp.
#include "py/compare.hpp"

namespace qv {

Ordering mpf_cmp_values(const PyValue&, const PyValue&) { return Ordering::Unordered; }

}  // namespace qv
