// Comparison hooks of the library layers (multiprecision floats, symbolic
// expressions, polynomials). No operation makes values of those kinds yet, so
// these answer "unordered" and "unequal"; each layer replaces its hook with
// its own rule when it lands.
#include "py/compare.hpp"

namespace qv {

Ordering mpf_cmp_values(const PyValue&, const PyValue&) { return Ordering::Unordered; }
bool sym_equal(const PyValue&, const PyValue&) { return false; }
bool poly_equal(const PyValue&, const PyValue&) { return false; }

}  // namespace qv
