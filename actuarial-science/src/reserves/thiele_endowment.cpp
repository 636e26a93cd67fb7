#include "reserves/thiele_endowment.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// thiele_equation(m) -> (A, a): the endowment insurance and the continuous
// temporary annuity for m years at the total force k = mu + delta.
V thiele_equation(const V& k, const V& mu) {
  return function([k, mu](const PyVec& args) {
    V m = args.empty() ? V() : V(args[0]);
    V e = exp(-k * m);
    V a = (1.0 - e) / k;
    V A = mu * a + e;
    return tuple({A, a});
  });
}

}  // namespace

V act_thiele_endowment(const V& mu, const V& delta, const V& n, const V& S, const V& t) {
  require(finite(mu) && 0 < mu && mu < 1, "the force of mortality must lie between 0 and 1");
  require(finite(delta) && 0 < delta && delta < 1, "the force of interest must lie between 0 and 1");
  require(finite(n) && 0 < n && n <= 100, "the term n must lie between 0 and 100 years");
  check_positive("the sum insured S", tuple({S}));
  require(finite(t) && 0 <= t && t <= n, "t must lie between 0 and n");

  V k = mu + delta;
  V equation = thiele_equation(k, mu);
  auto [A_bar, a_bar] = unpack<2>(call(equation, n));
  // When (mu + delta) n is below the rounding of 1, e^-(mu + delta) n is 1
  // and the annuity 0: no premium rate follows from it.
  require(0 < a_bar, "(mu + delta) times n is too small to compute: give a longer term n or larger forces");
  V P = (S * A_bar) / a_bar;

  V reserve;
  if (t == n) {
    reserve = S;
  } else if (t == 0) {
    // Nil at issue by the equivalence principle; worked out, S A - P a
    // leaves a rounding residue such as 1.4e-14.
    reserve = 0.0;
  } else {
    auto [A_r, a_r] = unpack<2>(call(equation, n - t));
    V benefits = S * A_r;
    V premiums = P * a_r;
    reserve = benefits - premiums;
  }
  return finished({{"P", P}, {"A_bar", A_bar}, {"a_bar", a_bar}, {"V", reserve}});
}

}  // namespace qv::act
