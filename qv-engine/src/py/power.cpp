// The power operator. Integer powers stay exact and are bounded in size;
// Fractions to whole exponents stay exact; everything else is a double or
// complex power. A power counts no work step.
#include "py/power.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "py/arith.hpp"
#include "py/arith_steps.hpp"
#include "py/convert.hpp"
#include "py/layers.hpp"

namespace qv {

namespace {

constexpr std::int64_t kMaxFractionExponent = 100000;
constexpr std::int64_t kMaxSmallExponent = std::int64_t(1) << 32;

PyError beyond_64_bits() { return PyError::unsupported(kBeyond64Bits); }

// Estimated bits of |base|^n, (bit length - 1) * n, beyond the exact bound.
bool power_too_large(const mpz_class& base, std::uint64_t n) {
  const std::uint64_t bits = mpz_sizeinbase(base.get_mpz_t(), 2);
  return bits > 1 && n > kMaxExactBits / (bits - 1);
}

PyResult float_step(const PyValue& a, const PyValue& b) {
  QV_TRY(auto xy, float_operands(a, b));
  return py_float_pow(xy.first, xy.second);
}

// (a + bi)^n for n >= 0 by repeated squaring, products as py_mul forms them.
std::pair<double, double> complex_pow_unsigned(double a, double b, unsigned n) {
  std::pair<double, double> result{1.0, 0.0}, square{a, b};
  while (n != 0) {
    if (n & 1u) result = complex_mul(result.first, result.second, square.first, square.second);
    n >>= 1;
    if (n != 0) square = complex_mul(square.first, square.second, square.first, square.second);
  }
  return result;
}

Result<std::pair<double, double>> complex_pow_integer(double a, double b, int n) {
  if (n >= 1) return complex_pow_unsigned(a, b, unsigned(n));
  const auto p = complex_pow_unsigned(a, b, unsigned(-n));
  auto q = complex_div(1.0, 0.0, p.first, p.second);
  if (!q) return PyError::zero_division();
  return *q;
}

Result<std::pair<double, double>> complex_pow_general(double a, double b, double c, double d) {
  if (a == 0.0 && b == 0.0) {
    if (c < 0.0 || d != 0.0) return PyError::zero_division();
    return std::pair{0.0, 0.0};
  }
  const double r = std::hypot(a, b);
  double len = std::pow(r, c);
  const double phi = std::atan2(b, a);
  double theta = c * phi;
  if (d != 0.0) {  // also for a NaN d
    len /= std::exp(phi * d);
    theta += d * std::log(r);
  }
  return std::pair{len * std::cos(theta), len * std::sin(theta)};
}

PyValue signed_unit_power(bool odd_exponent) { return PyValue::integer(odd_exponent ? -1 : 1); }

// a^n on 64-bit integers by repeated squaring; nothing on the first overflow.
std::optional<std::int64_t> checked_int_pow(std::int64_t a, std::uint64_t n) {
  std::int64_t result = 1, square = a;
  while (n != 0) {
    if ((n & 1) && __builtin_mul_overflow(result, square, &result)) return std::nullopt;
    n >>= 1;
    // No squaring after the last bit: (-2)^63 must not overflow on an unused square.
    if (n != 0 && __builtin_mul_overflow(square, square, &square)) return std::nullopt;
  }
  return result;
}

// Two small integers.
PyResult small_int_pow(std::int64_t a, std::int64_t n) {
  if (n < 0) {
    if (a == 0) return PyError::zero_division();
    return py_float_pow(double(a), double(n));
  }
  // Trivial bases need no multiplication, whatever the exponent.
  if (a == -1) return signed_unit_power(n & 1);
  if (a == 0) return PyValue::integer(n == 0 ? 1 : 0);
  if (a == 1) return PyValue::integer(1);
  if (n >= kMaxSmallExponent) return beyond_64_bits();
  if (auto p = checked_int_pow(a, std::uint64_t(n))) return PyValue::integer(*p);
  return bigint_pow_checked(bigint_from_i64(a), std::uint64_t(n));
}

// Either operand a big int, both integers.
PyResult bigint_pair_pow(const PyValue& a, const PyValue& b) {
  const bool big_n = b.is(Kind::BigInt);
  const int n_sign = big_n ? sgn(b.bigint()) : (b.small_int() > 0) - (b.small_int() < 0);
  if (n_sign < 0) return float_step(a, b);
  if (is_small_int(a)) {
    const std::int64_t x = a.small_int();
    const bool odd = big_n ? mpz_odd_p(b.bigint().get_mpz_t()) != 0 : (b.small_int() & 1) != 0;
    if (x == 0) return PyValue::integer(0);  // the exponent is a big int here
    if (x == 1) return PyValue::integer(1);
    if (x == -1) return signed_unit_power(odd);
  }
  if (big_n && mpz_sizeinbase(b.bigint().get_mpz_t(), 2) > 64) return beyond_64_bits();
  static_assert(sizeof(unsigned long) == sizeof(std::uint64_t));
  const std::uint64_t n = big_n ? mpz_get_ui(b.bigint().get_mpz_t()) : std::uint64_t(b.small_int());
  mpz_class scratch;
  return bigint_pow_checked(integer_mpz(a, scratch), n);
}

// The whole exponent of a power that has a Fraction operand: a bool, an int
// or a whole Fraction; nothing for any other exponent.
Result<std::optional<std::int64_t>> whole_exponent(const PyValue& b) {
  if (is_small_int(b)) return std::optional<std::int64_t>(b.small_int());
  if (b.is(Kind::Fraction) && b.fraction().get_den() == 1) {
    const mpz_class& num = b.fraction().get_num();
    if (!mpz_fits_slong_p(num.get_mpz_t())) return beyond_64_bits();
    return std::optional<std::int64_t>(mpz_get_si(num.get_mpz_t()));
  }
  return std::optional<std::int64_t>();
}

PyResult fraction_operand_pow(const PyValue& a, const PyValue& b) {
  const bool float_base = a.is(Kind::Float) || a.is(Kind::Mpf);
  QV_TRY(auto n, whole_exponent(b));
  if (!n) {
    if (is_rational(a) || float_base) return float_step(a, b);
    return PyError::operand("**");
  }
  if (is_integer(a)) {
    if (*n < 0) return fraction_pow(*py_to_rational(a), *n);
    return py_pow(a, PyValue::integer(*n));
  }
  if (float_base) return float_step(a, b);
  if (a.is(Kind::Fraction)) return fraction_pow(a.fraction(), *n);
  return PyError::operand("**");
}

}  // namespace

PyResult py_pow(const PyValue& base, const PyValue& exponent) {
  const PyValue& a = base;
  const PyValue& b = exponent;
  if (layers_may_take(a, b)) {
    if (auto r = offer_binary_layers(a, b, BinaryOperator::Pow)) return std::move(*r);
  }
  if (either_is(a, b, Kind::Complex)) {
    auto z = py_to_complex(a);
    auto w = py_to_complex(b);
    if (z && w) return py_complex_pow(z->first, z->second, w->first, w->second);
  }
  if (either_is(a, b, Kind::Fraction)) return fraction_operand_pow(a, b);
  if (is_small_int(a) && is_small_int(b)) return small_int_pow(a.small_int(), b.small_int());
  if (is_bigint_pair(a, b)) return bigint_pair_pow(a, b);
  if (!is_real(a) || !is_real(b)) return PyError::operand("**");
  return float_step(a, b);
}

PyResult py_float_pow(double x, double y) {
  if (y == 0.0) return PyValue::flt(1.0);
  if (std::isnan(x)) return PyValue::flt(x);
  if (std::isnan(y)) return PyValue::flt(x == 1.0 ? 1.0 : y);
  if (std::isfinite(y)) {
    if (y < 0.0 && x == 0.0) return PyError::zero_division();
    if (x < 0.0 && y != std::floor(y)) return py_complex_pow(x, 0.0, y, 0.0);
  }
  const double r = std::pow(x, y);
  if (std::isinf(r) && std::isfinite(x) && std::isfinite(y)) return PyError::overflow();
  return PyValue::flt(r);
}

PyResult py_complex_pow(double a, double b, double c, double d) {
  Result<std::pair<double, double>> z = (d == 0.0 && c == std::floor(c) && std::fabs(c) <= 100.0)
                                            ? complex_pow_integer(a, b, int(c))
                                            : complex_pow_general(a, b, c, d);
  if (!z) return std::move(z).error();
  const auto [re, im] = z.value();
  const bool inputs_finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
  if (inputs_finite && !(std::isfinite(re) && std::isfinite(im))) return PyError::overflow();
  return PyValue::complex(re, im);
}

PyResult bigint_pow_checked(const mpz_class& base, std::uint64_t n) {
  if (power_too_large(base, n)) return beyond_64_bits();
  if (n == 0) return PyValue::integer(1);
  // |base| <= 1 may come with any exponent: answer without multiplying.
  if (mpz_cmpabs_ui(base.get_mpz_t(), 1) <= 0) {
    if (sgn(base) >= 0) return py_int_from_bigint(base);
    return PyValue::integer((n & 1) ? -1 : 1);
  }
  mpz_class r;
  mpz_pow_ui(r.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(n));
  return py_int_from_bigint(r);
}

PyResult fraction_pow(const mpq_class& q, std::int64_t n) {
  if (n < -kMaxFractionExponent || n > kMaxFractionExponent)
    return PyError::unsupported("an exact power beyond 100000");
  mpq_class x = q;
  x.canonicalize();
  if (n < 0) {
    if (sgn(x) == 0) return PyError::zero_division();
    x = 1 / x;  // mpq keeps the reciprocal canonical
  }
  const std::uint64_t e = std::uint64_t(n < 0 ? -n : n);
  // The exponent bound alone still lets a huge numerator or denominator
  // explode; the exact-integer bound applies to each part.
  if (power_too_large(x.get_num(), e) || power_too_large(x.get_den(), e)) return beyond_64_bits();
  // Powers of coprime parts stay coprime: the result is already canonical.
  mpq_class r;
  mpz_pow_ui(r.get_num_mpz_t(), x.get_num_mpz_t(), static_cast<unsigned long>(e));
  mpz_pow_ui(r.get_den_mpz_t(), x.get_den_mpz_t(), static_cast<unsigned long>(e));
  return py_fraction_new(std::move(r));
}

}  // namespace qv
