#pragma once
// The text of an expression as the runtime shows it: ** for powers, sqrt()
// for square roots, fractions with /, sums with their highest-degree terms
// first and negative terms written as subtractions.
#include <string>

#include "pysym/sym_expr.hpp"

namespace qv {

std::string sym_print(const Sym& e);

// The degree a term of a sum is printed by.
mpq_class print_degree(const Sym& term);
// a is printed before b in a sum.
bool print_order_less(const Sym& a, const Sym& b);

}  // namespace qv
