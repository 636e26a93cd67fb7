// Comparison hooks of the symbolic layer (expressions, polynomials). No
// operation makes values of those kinds yet, so these answer "unequal"; the
// layer replaces its hooks with its own rules when it lands. The
// multiprecision floats compare in mpf_compare.cpp.
#include "py/compare.hpp"

namespace qv {

bool sym_equal(const PyValue&, const PyValue&) { return false; }
bool poly_equal(const PyValue&, const PyValue&) { return false; }

}  // namespace qv
