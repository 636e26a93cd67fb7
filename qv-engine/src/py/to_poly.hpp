#pragma once
// A runtime value as a polynomial in a given generator.
#include <optional>
#include <string>

#include "py/value.hpp"
#include "pysym/poly.hpp"

namespace qv {

// A polynomial gives a copy of itself (its own generator and irrational
// list); a number or an expression gives its exact rational coefficients in
// g; nothing when the value is no polynomial in g with rational coefficients.
// Fails only when a coefficient would pass the size bound.
Result<std::optional<Poly>> to_poly(const PyValue& v, const std::string& g);

}  // namespace qv
