// Gamma and log-gamma by the Lanczos approximation with g = 6.0246800407767...
// and 13 terms, the sum written as a ratio of two polynomials. Pure functions
// of their argument: no shared state, safe on any thread.
#include <array>
#include <cmath>

#include "pymath/math_module.hpp"

namespace qv {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLogPi = 1.1447298858494002;
constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;

constexpr std::array<double, 13> kLanczosNum = {
    23531376880.41076,   42919803642.6491,    35711959237.35567,   17921034426.03721,
    6039542586.352028,   1439720407.3117216,  248874557.86205417,  31426415.585400194,
    2876370.6289353725,  186056.26539522348,  8071.672002365816,   210.82427775157936,
    2.5066282746310002};
constexpr std::array<double, 13> kLanczosDen = {
    0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0, 357423.0,   32670.0,     1925.0,      66.0,        1.0};

// (x - 1)! for the whole numbers 1 to 23, where gamma is exact.
constexpr std::array<double, 23> kFactorials = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0};

// Rounding error of y = a + h, scaled for the correction r += z * r.
double lanczos_correction(double a, double y) {
  const double z = a > kLanczosGMinusHalf ? (y - a) - kLanczosGMinusHalf : (y - kLanczosGMinusHalf) - a;
  return z * kLanczosG / y;
}

double gamma_positive(double a) {
  const double y = a + kLanczosGMinusHalf;
  const double z = lanczos_correction(a, y);
  double r = lanczos_sum(a) / std::exp(y);
  r = r + z * r;
  if (a < 140.0) return r * std::pow(y, a - 0.5);
  // Split the power so that it does not overflow before the product does.
  const double p = std::pow(y, a / 2.0 - 0.25);
  return r * p * p;
}

// Reflection: gamma(-a) = -pi / (sin(pi a) * a * gamma(a)).
double gamma_negative(double a) {
  const double y = a + kLanczosGMinusHalf;
  const double z = lanczos_correction(a, y);
  double r = -kPi / sin_pi(a) / a * std::exp(y) / lanczos_sum(a);
  r = r - z * r;
  if (a < 140.0) return r / std::pow(y, a - 0.5);
  const double p = std::pow(y, a / 2.0 - 0.25);
  return r / p / p;
}

bool is_whole(double x) { return x == std::floor(x); }

}  // namespace

double lanczos_sum(double x) {
  double num = 0.0, den = 0.0;
  if (x < 5.0) {
    for (int i = 12; i >= 0; --i) {
      num = num * x + kLanczosNum[i];
      den = den * x + kLanczosDen[i];
    }
  } else {
    // Powers of 1/x keep large arguments from overflowing.
    for (int i = 0; i <= 12; ++i) {
      num = num / x + kLanczosNum[i];
      den = den / x + kLanczosDen[i];
    }
  }
  return num / den;
}

double sin_pi(double x) {
  const double y = std::fmod(std::fabs(x), 2.0);
  double r = 0.0;
  // Shift to the nearest quarter turn so that the reduced argument is small.
  switch (static_cast<int>(std::round(2.0 * y))) {
    case 0: r = std::sin(kPi * y); break;
    case 1: r = std::cos(kPi * (y - 0.5)); break;
    case 2: r = std::sin(kPi * (1.0 - y)); break;
    case 3: r = -std::cos(kPi * (y - 1.5)); break;
    default: r = std::sin(kPi * (y - 2.0)); break;
  }
  // sin is odd: the sign of x flips the result.
  return std::copysign(1.0, x) * r;
}

Result<double> math_gamma(double x) {
  if (std::isnan(x)) return x;
  if (std::isinf(x)) {
    if (x > 0) return x;
    return math_domain_error();
  }
  if (x == 0.0) return math_domain_error();
  if (is_whole(x)) {
    if (x < 0.0) return math_domain_error();
    if (x <= 23.0) return kFactorials[static_cast<std::size_t>(x) - 1];
  }
  const double a = std::fabs(x);
  double r = 0.0;
  if (a < 1e-20) {
    r = 1.0 / x;
  } else if (a > 200.0) {
    if (x < 0.0) return 0.0 / sin_pi(x);  // underflows to a zero of the right sign
    return PyError::overflow();
  } else {
    r = x > 0.0 ? gamma_positive(a) : gamma_negative(a);
  }
  if (std::isinf(r)) return PyError::overflow();
  return r;
}

Result<double> math_lgamma(double x) {
  if (std::isnan(x)) return x;
  if (std::isinf(x)) return HUGE_VAL;
  if (is_whole(x) && x <= 2.0) {
    if (x <= 0.0) return math_domain_error();
    return 0.0;
  }
  const double a = std::fabs(x);
  if (a < 1e-20) return -std::log(a);
  double r = std::log(lanczos_sum(a)) - kLanczosG + (std::log(a + kLanczosG - 0.5) - 1.0) * (a - 0.5);
  // Reflection: lgamma(-a) = log(pi / |sin(pi a) * a|) - lgamma(a).
  if (x < 0.0) r = kLogPi - std::log(std::fabs(sin_pi(a))) - std::log(a) - r;
  if (std::isinf(r)) return PyError::overflow();
  return r;
}

}  // namespace qv
