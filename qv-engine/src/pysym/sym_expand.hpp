#pragma once
// Multiplying out products and small integer powers of sums.
#include "pysym/sym_arith.hpp"

namespace qv {

// (x + y)**2 gives x**2 + 2*x*y + y**2; a power of a sum is multiplied out
// for exponents 1 to 64 only. An expansion step that would form more than
// kSymMaxExpandTerms products is refused (Unsupported).
SymResult sym_expand(const Sym& e);

}  // namespace qv
