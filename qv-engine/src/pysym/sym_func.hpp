#pragma once
// Function nodes, evaluated where an exact value is known: trigonometric
// functions at simple multiples of pi, inverse functions at 0 and 1, exp and
// log at 0, 1 and e and of each other, Abs of numbers and even powers. Odd
// functions pull a minus sign out of their argument and even ones drop it, so
// that f(-x) and -f(x) build the same expression.
#include <optional>

#include "pysym/sym_arith.hpp"

namespace qv {

SymResult sym_func(SymFunc f, const Sym& arg);

// The exact sine of k*pi, or nothing when k*pi is not a multiple of pi/6 or pi/4.
Result<std::optional<Sym>> sym_sin_pi(const mpq_class& k);

// The sign of the leading coefficient is negative.
bool has_negative_lead(const Sym& e);
// The negation of e when the negation is the canonical sign, else nothing.
Result<std::optional<Sym>> negate_canonical(const Sym& e);

}  // namespace qv
