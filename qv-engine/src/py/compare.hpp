#pragma once
// Ordering, equality, identity and sorting of runtime values. There are no
// operations for >, >= and !=: callers swap operands or negate py_eq.
#include <optional>

#include "py/value.hpp"

namespace qv {

enum class Ordering : signed char { Less = -1, Equal = 0, Greater = 1, Unordered = 2 };

// Less, Equal or Greater (never Unordered), or an error.
Result<Ordering> py_cmp(const PyValue& a, const PyValue& b);
bool py_eq(const PyValue& a, const PyValue& b);
PyResult py_less(const PyValue& a, const PyValue& b);
PyResult py_less_equal(const PyValue& a, const PyValue& b);
bool py_is(const PyValue& a, const PyValue& b);
// Stable ascending sort; the error slot keeps the last failed comparison.
void py_sort_values(PyVec& v, std::optional<PyError>& error);
// sorted(): the sorted copy, reversed as a whole when descending.
Result<PyVec> py_sorted(PyVec v, bool descending);
// At least one of a, b is a big int or a Fraction.
Result<Ordering> py_cmp_float_exact(const PyValue& a, const PyValue& b);
bool set_is_subset(const PyValue& a, const PyValue& b);

// Hooks into the library layers. mpf_cmp_values orders both values in the
// multiprecision layer: Unordered for a NaN or a kind it cannot convert.
Ordering mpf_cmp_values(const PyValue& a, const PyValue& b);
// Equality of form with a symbolic expression on either side; both values go
// through py_to_sym_exact, and a value without an exact form is unequal
// (py/sym_equality.cpp).
bool sym_equal(const PyValue& a, const PyValue& b);
// Equality when a is a polynomial: false unless b is an equal polynomial.
bool poly_equal(const PyValue& a, const PyValue& b);

}  // namespace qv
