#include "support/makeham_numerics.hpp"

#include <array>
#include <cmath>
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

// A half-year panel across which the survival probability falls by more than
// this factor is integrated on shorter pieces: the 10-point rule on the whole
// panel is within 2e-14 of an exponential fall of 1e-3, but off by 5e-12 at a
// fall of e^-10 and by 3e-6 at e^-25.
constexpr double kSteepFall = 1e-3;

// The cumulative force of mortality across one piece of a split panel: the
// rule is exact to rounding on a fall of e^-2.
constexpr double kPieceForce = 2.0;

// Where s ln c is small, c^s is within rounding of 1: the power's rounding,
// relative to c^s - 1, grows like 1 / (s ln c) (all of it at c = 1 + 2^-52,
// and 1e-3 of it at c = 1.0001 over a billionth of a year), and the division
// by ln c carries it into the survival probability. Below this cut c^s - 1 is
// formed as expm1(s ln c), divided by the same ln c, whose rounding then all
// but cancels: within 3 roundings on either side of the cut, where the power
// is within 4, and closer than expm1 beyond it.
constexpr double kSmallGrowth = 0.5;

// Below this c, ln c is taken as log1p(c - 1), from it up as log(c): both are
// within a rounding of ln c (c - 1 is exact), and each range of c keeps the
// digits it has been given.
constexpr double kNearOne = 1.0001;

// ln c, as a runtime value and as the double that picks how c^s - 1 is formed.
struct Growth {
  const V& c;
  V log_c;
  double log_c_value;
};

Growth growth_of(const V& c) {
  const double value = number_or_nan(c);
  V log_c = (1.0 < value && value < kNearOne) ? log1p(c - 1.0) : log(c);
  return {c, log_c, number_or_nan(log_c)};
}

// c^s - 1.
V grown(const Growth& g, const V& s) {
  if (std::fabs(number_or_nan(s) * g.log_c_value) < kSmallGrowth) return expm1(s * g.log_c);
  return pow(g.c, s) - 1.0;
}

// Makeham's law for a life aged x.
struct Law {
  const V& A;
  const V& B;
  const Growth& growth;
  const V& x;
};

V survival(const Law& law, const V& t) {
  V u = (-law.A) * t;
  V v = law.B * pow(law.growth.c, law.x);
  V w = grown(law.growth, t);
  V q = (v * w) / law.growth.log_c;
  return exp(u - q);
}

// The survival probability inside the integral. With c above about 1.426,
// c^s passes the double range before the 2000 years are out; that happens
// only when the survival probability has not died out by then, so it is the
// same refusal as running out of panels.
V survival_within_reach(const Law& law, const V& s) {
  try {
    return survival(law, s);
  } catch (Raise& r) {
    if (r.error.kind == ErrorKind::Overflow) raise_value(kMakehamBeyondReach);
    throw;
  }
}

// The law, the force of interest and what weighs the discounted survival
// probability in the integrand: 1 for the annuity, the force of mortality
// for the insurance.
struct Integrand {
  const Law& law;
  const V& delta;
  bool by_force;
};

// A + B c^x c^s: c^s is the power the survival probability has just taken.
V force(const Integrand& f, const V& s) {
  const Law& law = f.law;
  return law.A + (law.B * pow(law.growth.c, law.x)) * pow(law.growth.c, s);
}

// The 10-point rule on the panel [a, a + h].
V rule_panel(const Integrand& f, const V& a, const V& h) {
  const Rule& rule = gauss_legendre_rule();
  V panel = 0.0;
  for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
    V s = a + (h * (rule.nodes[k] + 1.0)) / 2.0;
    V term = (rule.weights[k] * exp((-f.delta) * s)) * survival_within_reach(f.law, s);
    if (f.by_force) term = term * force(f, s);
    panel += term;
  }
  return (panel * h) / 2.0;
}

// The panel [a, a + h] where the survival probability collapses across it,
// on pieces whose cumulative force is about kPieceForce, from `start`, the
// discounted survival probability at a. Within the panel the survival
// probability is taken relative to a, with expm1: pieces of 1/mu years keep
// their digits where c^u - 1 would round them away. Pieces stop where the
// integrand has fallen below 1e-18 of the integral, as the panels do.
V split_panel(const Integrand& f, const V& a, const V& h, const V& start, const V& total) {
  const Rule& rule = gauss_legendre_rule();
  const Law& law = f.law;
  const V& c = law.growth.c;
  const V& log_c = law.growth.log_c;
  V age_force = (law.B * pow(c, law.x)) * pow(c, a);
  V decay = f.delta + law.A;
  auto integrand = [&](const V& u) {
    V value = start * exp(-((decay * u) + (age_force * grown(law.growth, u)) / log_c));
    return f.by_force ? value * (law.A + age_force * pow(c, u)) : value;
  };
  V panel = 0.0;
  V u = 0.0;
  while (u < h) {
    V width = kPieceForce / (law.A + age_force * pow(c, u));
    if (h - u < width) width = h - u;
    V piece = 0.0;
    for (std::size_t k = 0; k < rule.nodes.size(); ++k)
      piece += rule.weights[k] * integrand(u + (width * (rule.nodes[k] + 1.0)) / 2.0);
    panel += (piece * width) / 2.0;
    u += width;
    V at_end = integrand(u);
    if (at_end == 0.0 || at_end < 1e-18 * (total + panel)) break;
  }
  return panel;
}

// Half-year panels from s = 0, ended at the first panel end where the
// integrand is below 1e-18 of the integral so far, or is 0.
V integral(const Integrand& f) {
  V total = 0.0;
  V a = 0.0;
  V h = 0.5;
  V start = 1.0;
  double survival_at_start = 1.0;
  for (int panel_count = 0; panel_count < kMaxPanels; ++panel_count) {
    V b = a + h;
    V survival_at_end = survival_within_reach(f.law, b);
    V end = exp((-f.delta) * b) * survival_at_end;
    bool steep = number_or_nan(survival_at_end) < survival_at_start * kSteepFall;
    total += steep ? split_panel(f, a, h, start, total) : rule_panel(f, a, h);
    a = b;
    V at_end = f.by_force ? end * force(f, b) : end;
    if (at_end < 1e-18 * total) return total;
    // Past a discounted survival of 0 nothing more is added; without
    // this the test above never holds while the total is still 0.
    if (at_end == 0.0) return total;
    start = end;
    survival_at_start = number_or_nan(survival_at_end);
  }
  raise_value(kMakehamBeyondReach);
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
  return run_body([&] {
    Growth growth = growth_of(c);
    return survival(Law{A, B, growth, x}, t);
  });
}

PyResult makeham_integral(const V& A, const V& B, const V& c, const V& x, const V& delta) {
  return run_body([&] {
    Growth growth = growth_of(c);
    Law law{A, B, growth, x};
    return integral({law, delta, false});
  });
}

PyResult makeham_insurance_integral(const V& A, const V& B, const V& c, const V& x, const V& delta) {
  return run_body([&] {
    Growth growth = growth_of(c);
    Law law{A, B, growth, x};
    return integral({law, delta, true});
  });
}

}  // namespace qv::act
