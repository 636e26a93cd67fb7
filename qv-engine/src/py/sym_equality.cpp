// Equality with expression and polynomial values: equality of form.
#include <cmath>

#include "py/compare.hpp"
#include "py/sym_value.hpp"
#include "pysym/sym_order.hpp"

namespace qv {

namespace {

// Two irrational coefficient lists: both absent, or pairwise equal values
// (a NaN or an infinity has no exact value and so equals nothing).
bool irrational_equal(const std::optional<std::vector<double>>& a, const std::optional<std::vector<double>>& b) {
  if (!a || !b) return !a && !b;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i)
    if (!std::isfinite((*a)[i]) || !((*a)[i] == (*b)[i])) return false;
  return true;
}

}  // namespace

bool sym_equal(const PyValue& a, const PyValue& b) {
  const auto x = py_to_sym_exact(a);
  const auto y = py_to_sym_exact(b);
  return x && y && sym_same(*x, *y);
}

bool poly_equal(const PyValue& a, const PyValue& b) {
  if (!a.is(Kind::Poly) || !b.is(Kind::Poly)) return false;
  const Poly& p = py_poly(a);
  const Poly& q = py_poly(b);
  return p.generator == q.generator && p.coeffs == q.coeffs && irrational_equal(p.irrational, q.irrational);
}

}  // namespace qv
