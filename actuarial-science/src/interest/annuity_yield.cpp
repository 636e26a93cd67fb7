#include "interest/annuity_yield.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/checked_runner.hpp"
#include "support/body_idiom.hpp"
#include "support/root_finding.hpp"
#include "py/distance.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr double kLowestYield = 1e-12;
constexpr double kHighestYield = 0.99;
constexpr const char* kBelowLowestYield =
    "the yield would be below 1e-12 (the present value is too close to the total of the payments)";

// Near a small yield R a_n(x) and PV agree in most of their digits, and the
// closed form, which sees x only through 1 + x, loses about
// eps / ((n + 1) x^2) of the yield's relative accuracy. Below this bound on
// (n + 1) x^2 that would reach the twelfth digit shown, so the equation is
// evaluated in a form without cancellation.
constexpr double kSmallYield = 1e-3;

bool small_yield(const V& n, const V& x) {
  if (!x.get().is(Kind::Float)) return false;
  double rate = x.get().as_float();
  return 0 < rate && (number_or_nan(n) + 1.0) * rate * rate < kSmallYield;
}

V closed_equation(const V& R, const V& n, const V& PV, const V& x) {
  V t = 1.0 + x;
  V k = -n;
  V p = pow(t, k);
  V q = 1.0 - p;
  V r = R * q;
  V s = r / x;
  return s - PV;
}

// n R - PV rounded once: taken in doubles it would carry the rounding of n R,
// as large as the whole difference at the smallest yields.
V payment_surplus(const V& R, const V& n, const V& PV) {
  mpq_class surplus = mpq_class(to_i64(n)) * mpq_class(to_double(R)) - mpq_class(to_double(PV));
  return V(rational_to_double(surplus.get_num(), surplus.get_den()));
}

// R a_n(x) - PV = (n R - PV) - R (n - a_n(x)), where n - a_n(x) is the sum of
// the positive terms 1 - v^k = -expm1(-k log1p(x)).
V small_yield_equation(const V& R, const V& n, const V& PV, const V& x) {
  V delta = log1p(x);
  V shortfall = 0.0;
  std::int64_t count = to_i64(n);
  for (std::int64_t step = 1; step <= count; ++step) shortfall += -expm1(-(V(step) * delta));
  return payment_surplus(R, n, PV) - R * shortfall;
}

// PV and R multiplied by one power of two that brings the larger into
// [0.5, 1). The yield depends on the two only through PV / R, which the
// scaling keeps exactly; amounts near either end of the double range would
// otherwise round R (1 - v^n) / x to a few bits, or past the range. Where
// nothing over- or underflows, a power of two changes no rounding: the
// equation keeps every sign it had, and the yield every bit.
std::pair<V, V> scaled_amounts(const V& PV, const V& R) {
  int exponent = 0;
  std::frexp(std::max(number_or_nan(PV), number_or_nan(R)), &exponent);
  // 2^-exponent in two factors, since it may lie beyond the double range.
  const int half = -exponent / 2;
  V first(std::ldexp(1.0, half)), second(std::ldexp(1.0, -exponent - half));
  return {(PV * first) * second, (R * first) * second};
}

}  // namespace

V annuity_yield_equation(const V& R, const V& n, const V& PV) {
  return function([R, n, PV](const PyVec& args) {
    V x = args.empty() ? V() : V(args[0]);
    return small_yield(n, x) ? small_yield_equation(R, n, PV, x) : closed_equation(R, n, PV, x);
  });
}

V act_annuity_yield(const V& PV, const V& R, const V& n) {
  check_positive("the present value and the payment", tuple({PV, R}));
  check_whole_number("the number of payments n", n, 1);
  require(n <= 1000, "n must be at most 1000");
  auto [price, payment] = scaled_amounts(PV, R);
  require(price < n * payment, "the present value must be below the total of the payments (a positive yield)");
  require(payment * (1.0 - pow(1.99, -n)) / 0.99 < price, "the yield would exceed 99%");
  V equation = annuity_yield_equation(payment, n, price);
  // The bracket's lower end: positive unless the yield is below it.
  require(0 <= call(equation, kLowestYield), kBelowLowestYield);
  V i = unwrap(bisect_root(equation, kLowestYield, kHighestYield, 500));
  return finished({{"i", i}, {"a_n", PV / R}});
}

// ---- the runner ----

namespace {

// |R a_n(i) - PV| / PV at the reported yield i, with a_n(i) in the form that
// keeps its digits at a small yield (-expm1(-n log1p(i)) / i for 1 - v^n).
V equation_error(const V& i, const V& n, const V& R, const V& PV) {
  V complement;
  if (small_yield(n, i)) {
    complement = -expm1(-n * log1p(i));
  } else {
    V t = 1.0 + i;
    V k = -n;
    complement = 1.0 - pow(t, k);
  }
  return abs(R * complement / i - PV) / PV;
}

// The residual value r: the larger of the equation's relative error and the
// distance of the reported a_n from PV / R.
PyResult yield_check(const PyValue& first, const PyValue& keywords) {
  return run_body([&] {
    V outputs(first), given(keywords);
    V i = outputs["i"];
    auto [n, R, PV] = unpack<3>(tuple({given["n"], given["R"], given["PV"]}));
    auto [price, payment] = scaled_amounts(PV, R);
    V rel = equation_error(i, n, payment, price);
    V dist = unwrap(value_distance(outputs["a_n"].get(), (PV / R).get()));
    return max({rel, dist});
  });
}

// The residual, or the error that made the check fail.
Result<double> residual_of(const PyValue& first, const PyValue& keywords) {
  PyResult r = yield_check(first, keywords);
  if (!r.ok()) {
    if (r.error().kind == ErrorKind::Unsupported) return std::move(r).error();
    return std::numeric_limits<double>::infinity();
  }
  return py_to_float(r.value());
}

}  // namespace

NativeOutcome run_annuity_yield(PyResult first, const NativeArgs& args) {
  return run_with_check(std::move(first), args, residual_of);
}

}  // namespace qv::act
