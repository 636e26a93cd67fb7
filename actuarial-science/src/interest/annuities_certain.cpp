#include "interest/annuities_certain.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The closed forms see i only through the double 1 + i, which holds i to a
// relative accuracy of about eps / i, and 1 - v^n passes that error on in
// full. Below this rate it reaches the twelfth digit shown, so the level
// values are taken from log1p and expm1 instead, which keep every digit.
constexpr double kSmallLevelRate = 1e-3;

// (Ia) and (Da) subtract two values near n and lose about
// eps / ((n + 1) i^2). Below this bound on (n + 1) i^2 they are summed from
// their positive terms instead.
constexpr double kSmallVaryingRate = 1e-3;

bool small_level_rate(const V& i) { return number_or_nan(i) < kSmallLevelRate; }

bool small_varying_rate(const V& n, const V& i) {
  double rate = number_or_nan(i);
  return (number_or_nan(n) + 1.0) * rate * rate < kSmallVaryingRate;
}

void check_term(const char* name, const V& n) {
  check_whole_number(name, n, 1);
  require(n <= 1000, "n must be at most 1000");
}

// 1 - v^n as -expm1(-n delta), delta = log1p(i): no cancellation.
V discounted_complement(const V& n, const V& delta) { return -expm1(-n * delta); }

V level_values_small_rate(const V& n, const V& i, const V& v) {
  V delta = log1p(i);
  V a_n = discounted_complement(n, delta) / i;
  V d = i * v;
  V a_due = a_n * (1.0 + i);
  V growth = expm1(n * delta);  // (1 + i)^n - 1
  V s_n = growth / i;
  V s_due = growth / d;
  return tuple({v, a_n, a_due, s_n, s_due});
}

// (Ia) = sum k v^k and (Da) = sum (n + 1 - k) v^k over k = 1..n, with
// v^k = exp(-k delta).
std::pair<V, V> varying_values_small_rate(const V& n, const V& i) {
  V delta = log1p(i);
  V increasing = 0.0, decreasing = 0.0;
  V top = n + 1;
  std::int64_t count = to_i64(n);
  for (std::int64_t step = 1; step <= count; ++step) {
    V k(step);
    V v_k = exp(-(k * delta));
    increasing += k * v_k;
    decreasing += (top - k) * v_k;
  }
  return {increasing, decreasing};
}

}  // namespace

PyResult annuity_certain_values(const V& n, const V& i) {
  return run_body([&] {
    V v = 1.0 / (1.0 + i);
    if (small_level_rate(i)) return level_values_small_rate(n, i, v);
    V a_n = (1.0 - pow(v, n)) / i;
    V d = i * v;
    V a_due = a_n * (1.0 + i);
    V s_n = (pow(1.0 + i, n) - 1.0) / i;
    V s_due = (pow(1.0 + i, n) - 1.0) / d;
    return tuple({v, a_n, a_due, s_n, s_due});
  });
}

V act_annuity_certain(const V& n, const V& i) {
  check_term("the number of payments n", n);
  check_interest_rate(i);
  auto [v, a_n, a_due, s_n, s_due] = unpack<5>(unwrap(annuity_certain_values(n, i)));
  V delta = log1p(i);
  V complement = small_level_rate(i) ? discounted_complement(n, delta) : 1.0 - pow(v, n);
  V a_cont = complement / delta;
  return finished({{"a_n", a_n}, {"a_due", a_due}, {"s_n", s_n}, {"s_due", s_due}, {"a_cont", a_cont}});
}

V act_increasing_decreasing_annuity(const V& n, const V& i) {
  check_term("the term n", n);
  check_interest_rate(i);
  V increasing, decreasing;
  if (small_varying_rate(n, i)) {
    std::tie(increasing, decreasing) = varying_values_small_rate(n, i);
  } else {
    auto [v, a_n, a_due, s_n, s_due] = unpack<5>(unwrap(annuity_certain_values(n, i)));
    increasing = (a_due - n * pow(v, n)) / i;
    decreasing = (n - a_n) / i;
  }
  V increasing_due = increasing * (1.0 + i);
  V decreasing_due = decreasing * (1.0 + i);
  return finished(
      {{"Ia", increasing}, {"Ia_due", increasing_due}, {"Da", decreasing}, {"Da_due", decreasing_due}});
}

V act_perpetuity(const V& i) {
  check_interest_rate(i);
  V a_inf = 1.0 / i;
  V a_due_inf = (1.0 + i) / i;
  V a_cont_inf = 1.0 / log1p(i);
  return finished({{"a_inf", a_inf}, {"a_due_inf", a_due_inf}, {"a_cont_inf", a_cont_inf}});
}

}  // namespace qv::act
