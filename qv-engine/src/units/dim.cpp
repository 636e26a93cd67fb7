/*
 * Applies an exact fraction operation to each of the eight exponent pairs in turn; the first
 * exponent that does not fit refuses the whole dimension. E.g. dimension_pow of m^2 with p 1 and q
 * 2 gives m.
 */
#include "units/dim.hpp"

namespace qv {
namespace {

template <class Op>
std::optional<Dim> combine(const Dim& a, const Dim& b, Op op) {
  Dim out;
  for (std::size_t i = 0; i < kBaseQuantityCount; ++i) {
    auto r = op(a.exponents[i], b.exponents[i]);
    if (!r) return std::nullopt;
    out.exponents[i] = *r;
  }
  return out;
}

}  // namespace

std::optional<Dim> dim_mul(const Dim& a, const Dim& b) { return combine(a, b, ratio_add); }

std::optional<Dim> dim_div(const Dim& a, const Dim& b) { return combine(a, b, ratio_sub); }

std::optional<Dim> dimension_pow(const Dim& d, std::int64_t p, std::int64_t q) {
  Dim out;
  for (std::size_t i = 0; i < kBaseQuantityCount; ++i) {
    auto r = ratio_scale(d.exponents[i], p, q);
    if (!r) return std::nullopt;
    out.exponents[i] = *r;
  }
  return out;
}

}  // namespace qv
