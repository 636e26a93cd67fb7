#include "reserves/two_life_annuities.hpp"

#include <cstdint>

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

void check_both_tables(const V& qx, const V& qy) {
  check_death_probabilities(qx, V::boolean(true), V());
  check_death_probabilities(qy, V::boolean(true), V());
}

// kp of a survival list, 0.0 past its end: the shorter table's life is dead
// by then.
V survival_at(const V& kp, const V& k) { return k < len(kp) ? kp[k] : V(0.0); }

}  // namespace

V act_joint_life_last_survivor(const V& qx, const V& qy, const V& i) {
  check_both_tables(qx, qy);
  check_interest_rate(i);

  V v = 1.0 / (1.0 + i);
  V d = i * v;
  V px = unwrap(survival_list(qx));
  V py = unwrap(survival_list(qy));

  // Each table closes, so these years hold every year either life can live.
  V years = max({len(qx), len(qy)});
  V a_joint = 0.0;
  V a_x = 0.0;
  V a_y = 0.0;
  for (std::int64_t year = 0, count = to_i64(years); year < count; ++year) {
    V k = year;
    V kpx = survival_at(px, k);
    V kpy = survival_at(py, k);
    a_joint += (pow(v, k) * kpx) * kpy;
    a_x += pow(v, k) * kpx;
    a_y += pow(v, k) * kpy;
  }
  V a_last = (a_x + a_y) - a_joint;
  V A_joint = 1.0 - d * a_joint;
  V A_last = 1.0 - d * a_last;
  return finished({{"a_joint", a_joint}, {"a_last", a_last}, {"A_joint", A_joint}, {"A_last", A_last}});
}

V act_reversionary_annuity(const V& qx, const V& qy, const V& i, const V& P) {
  check_both_tables(qx, qy);
  check_interest_rate(i);
  check_positive("the annual payment P", tuple({P}));

  V v = 1.0 / (1.0 + i);
  V px = unwrap(survival_list(qx));
  V py = unwrap(survival_list(qy));

  // Annuities-immediate: the payment at time 0 is part of neither.
  V a_y = 0.0;
  V a_xy = 0.0;
  for (std::int64_t year = 1, count = to_i64(len(py)); year < count; ++year) {
    V k = year;
    V kpx = survival_at(px, k);
    a_y += pow(v, k) * py[k];
    a_xy += (pow(v, k) * kpx) * py[k];
  }
  V a_rev = a_y - a_xy;
  V EPV = P * (a_y - a_xy);
  return finished({{"a_rev", a_rev}, {"EPV", EPV}});
}

}  // namespace qv::act
