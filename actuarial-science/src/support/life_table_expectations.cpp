/*
 * Builds survival probabilities from a table of one-year death probabilities. It sums discounted
 * terms over the first n years into insurance and annuity-due values, and gives the pure endowment
 * value. Each public function runs inside run_body, so a raised error comes back as a PyResult.
 */
#include "support/life_table_expectations.hpp"

#include <cstdint>

namespace qv::act {

using namespace qv::body;

namespace {

V survival(const V& q) {
  V kp = list({1.0});
  for (V qk : iterate(q)) {
    V last = kp[-1];
    // Each entry is the previous one times 1 - q_k, so q = [0.1, 0.2] gives [1.0, 0.9, 0.72].
    append(kp, last * (1.0 - qk));
  }
  return kp;
}

// total += term(k, kp) for k = 0 .. n-1, k as a runtime int.
template <class Term>
V sum_over_years(const V& q, const V& n, Term term) {
  V kp = survival(q);
  V total = 0.0;
  std::int64_t count = to_i64(n);
  for (std::int64_t k = 0; k < count; ++k) total += term(V(k), kp);
  return total;
}

}  // namespace

PyResult survival_list(const V& q) {
  return run_body([&] { return survival(q); });
}

PyResult insurance_epv(const V& q, const V& v, const V& n) {
  return run_body([&] {
    return sum_over_years(q, n, [&](const V& k, const V& kp) {
      V term = pow(v, k + 1);
      term = term * kp[k];
      return term * q[k];
    });
  });
}

PyResult annuity_due_epv(const V& q, const V& v, const V& n) {
  return run_body([&] {
    return sum_over_years(q, n, [&](const V& k, const V& kp) {
      V term = pow(v, k);
      return term * kp[k];
    });
  });
}

PyResult pure_endowment_factor(const V& q, const V& v, const V& n) {
  return run_body([&] {
    V power = pow(v, n);
    V kp = survival(q);
    // kp has len(q) + 1 entries, so kp[n] exists for any n up to len(q).
    return power * kp[n];
  });
}

}  // namespace qv::act
