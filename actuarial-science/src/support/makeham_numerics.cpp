#include "support/makeham_numerics.hpp"

#include <array>
#include <cstddef>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// The 10-point Gauss-Legendre rule on [-1, 1], rounded to 16 decimals.
constexpr std::array<double, 10> GAUSS_LEGENDRE_NODES = {
    -0.9739065285171717, -0.8650633666889845, -0.6794095682990244, -0.4333953941292472, -0.1488743389816312,
    0.1488743389816312,  0.4333953941292472,  0.6794095682990244,  0.8650633666889845,  0.9739065285171717};
constexpr std::array<double, 10> GAUSS_LEGENDRE_WEIGHTS = {
    0.0666713443086881, 0.1494513491505806, 0.219086362515982,  0.2692667193099963, 0.2955242247147529,
    0.2955242247147529, 0.2692667193099963, 0.219086362515982,  0.1494513491505806, 0.0666713443086881};

// Runtime values are never shared between threads: each thread builds its
// own copy of the rule on first use and keeps it.
struct Rule {
  std::array<V, 10> nodes;
  std::array<V, 10> weights;
};

const Rule& gauss_legendre_rule() {
  thread_local const Rule rule = [] {
    Rule r;
    for (std::size_t k = 0; k < GAUSS_LEGENDRE_NODES.size(); ++k) {
      r.nodes[k] = V(GAUSS_LEGENDRE_NODES[k]);
      r.weights[k] = V(GAUSS_LEGENDRE_WEIGHTS[k]);
    }
    return r;
  }();
  return rule;
}

constexpr int kMaxPanels = 4000;

V survival(const V& A, const V& B, const V& c, const V& x, const V& t) {
  V u = (-A) * t;
  V v = B * pow(c, x);
  V w = pow(c, t) - 1.0;
  V q = (v * w) / log(c);
  return exp(u - q);
}

// The survival probability inside the integral. With c above about 1.426,
// c^s passes the double range before the 2000 years are out; that happens
// only when the survival probability has not died out by then, so it is the
// same refusal as running out of panels.
V survival_within_reach(const V& A, const V& B, const V& c, const V& x, const V& s) {
  try {
    return survival(A, B, c, x, s);
  } catch (Raise& r) {
    if (r.error.kind == ErrorKind::Overflow) raise_value(kMakehamBeyondReach);
    throw;
  }
}

}  // namespace

PyResult check_makeham_parameters(const V& A, const V& B, const V& c, const V& x, const V& t) {
  return run_body([&] {
    check_non_negative("Makeham's A", tuple({A}));
    require(finite(B) && 0 < B && B < 0.1, "B must lie between 0 and 0.1");
    require(finite(c) && 1 < c && c < 1.5, "c must lie between 1 and 1.5");
    require(finite(A) && A < 0.1, "A must lie below 0.1");
    require(finite(x) && 0 <= x && x <= 120, "the age x must lie between 0 and 120");
    require(finite(t) && 0 <= t && t <= 100, "t must lie between 0 and 100 years");
    return V();
  });
}

PyResult makeham_survival(const V& A, const V& B, const V& c, const V& x, const V& t) {
  return run_body([&] { return survival(A, B, c, x, t); });
}

PyResult makeham_integral(const V& A, const V& B, const V& c, const V& x, const V& delta) {
  return run_body([&] {
    const Rule& rule = gauss_legendre_rule();
    V total = 0.0;
    V a = 0.0;
    V h = 0.5;
    for (int panel_count = 0; panel_count < kMaxPanels; ++panel_count) {
      V panel = 0.0;
      for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
        V s = a + (h * (rule.nodes[k] + 1.0)) / 2.0;
        panel += (rule.weights[k] * exp((-delta) * s)) * survival_within_reach(A, B, c, x, s);
      }
      total += (panel * h) / 2.0;
      a += h;
      V at_end = exp((-delta) * a) * survival_within_reach(A, B, c, x, a);
      if (at_end < 1e-18 * total) return total;
      // Past a discounted survival of 0 nothing more is added; without
      // this the test above never holds while the total is still 0.
      if (at_end == 0.0) return total;
    }
    raise_value(kMakehamBeyondReach);
  });
}

}  // namespace qv::act
