// Logarithms by name, and logarithms of integers too large to become a
// double.
#include <climits>
#include <cmath>

#include "num/log10_parts.hpp"
#include "py/convert.hpp"
#include "pymath/math_internal.hpp"
#include "pymath/math_module.hpp"

namespace qv {

namespace {

constexpr double kLog10Two = 0.3010299956639812;

static_assert(sizeof(unsigned long) * CHAR_BIT == 64, "the leading bits are read as one unsigned long");

}  // namespace

double math_log_scaled(std::string_view name, double x) {
  if (name == "log10") return log10_parts(x);
  if (name == "log") return std::log(x);
  return std::log2(x);
}

bool is_log_name(std::string_view name) { return name == "log" || name == "log2" || name == "log10"; }

std::optional<PyResult> bigint_log(std::string_view name, const mpz_class& v) {
  const mpz_class mag = abs(v);
  const long bits = static_cast<long>(mpz_sizeinbase(mag.get_mpz_t(), 2));
  // A big int has at least 64 bits; f * 2^g approximates it from its top 64.
  const long g = bits - 64;
  mpz_class top;
  mpz_fdiv_q_2exp(top.get_mpz_t(), mag.get_mpz_t(), static_cast<mp_bitcnt_t>(g));
  const double f = static_cast<double>(mpz_get_ui(top.get_mpz_t()));
  if (g <= 1024 && !std::isinf(std::ldexp(f, static_cast<int>(g)))) return std::nullopt;
  if (sgn(v) < 0) return PyResult(math_domain_error());
  // v = x * 2^m with x in [0.5, 1] after rounding; keep x below 1.
  long m = bits;
  mpz_class scale;
  mpz_setbit(scale.get_mpz_t(), static_cast<mp_bitcnt_t>(m));
  double x = rational_to_double(v, scale);
  if (x == 1.0) {
    x = 0.5;
    m += 1;
  }
  const double unit = name == "log" ? std::log(2.0) : name == "log2" ? 1.0 : kLog10Two;
  return PyResult(PyValue::flt(math_log_scaled(name, x) + static_cast<double>(m) * unit));
}

}  // namespace qv
