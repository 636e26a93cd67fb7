// floor, ceil and trunc: exact on integers and Fractions, integer results.
#include <cmath>

#include "py/convert.hpp"
#include "pymath/math_internal.hpp"

namespace qv {

std::optional<Rounding> rounding_named(std::string_view name) {
  if (name == "floor") return Rounding::Floor;
  if (name == "ceil") return Rounding::Ceil;
  if (name == "trunc") return Rounding::Trunc;
  return std::nullopt;
}

// mpz_fdiv_q, mpz_cdiv_q and mpz_tdiv_q round the quotient toward minus infinity, plus infinity
// and zero respectively. For -7/2 they give -4, -3 and -3.
PyValue round_rational(Rounding mode, const mpq_class& q) {
  mpz_class r;
  const mpz_srcptr n = q.get_num_mpz_t(), d = q.get_den_mpz_t();
  switch (mode) {
    case Rounding::Floor: mpz_fdiv_q(r.get_mpz_t(), n, d); break;
    case Rounding::Ceil: mpz_cdiv_q(r.get_mpz_t(), n, d); break;
    case Rounding::Trunc: mpz_tdiv_q(r.get_mpz_t(), n, d); break;
  }
  return py_int_from_bigint(r);
}

// NaN and infinities have no integer value, so they are refused first: NaN as a ValueError and
// infinities as Overflow. Finite doubles are whole after floor, ceil or trunc.
PyResult round_double(Rounding mode, double x) {
  if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(x)) return PyError::overflow();
  switch (mode) {
    case Rounding::Floor: return py_int_from_float(std::floor(x));
    case Rounding::Ceil: return py_int_from_float(std::ceil(x));
    case Rounding::Trunc: break;
  }
  return py_int_from_float(std::trunc(x));
}

}  // namespace qv
